/*
 * Defines the authored entries from which a blackboard is filled, each a key with a value of one
 * fixed type. The blackboard works through the base class and receives the value as a std::any
 * that holds exactly T, and that type decides the map in which it lands.
 */
#pragma once

#include "game/blackboard/blackboard_key_so.hpp"
#include "game/utils/engine_names.hpp"

#include <any>
#include <string>
#include <typeindex>
#include <vector>

namespace Quillane::Core {

namespace Actions::Data {
// A declaration is enough for the list below, which only refers to actions, and it keeps their
// headers out of this one.
class BaseActionDataSO;
} // namespace Actions::Data

/// Action records in the order in which they run. An entry may be empty.
using ActionList = std::vector<Ref<Actions::Data::BaseActionDataSO>>;

/// One authored entry of a `Blackboard`.
class BlackboardValue : public Record {
public:
    virtual std::any GetValueAsObject() const = 0;
    virtual std::type_index GetValueType() const = 0;

    // Blackboard::Describe skips an entry whose key is null.
    Ref<BlackboardKeySO> Key;
};

template <class T>
class BlackboardValueOf final : public BlackboardValue {
public:
    void Describe(Fields& fields) override {
        fields("key", Key);
        fields("value", Value);
    }

    std::any GetValueAsObject() const override { return Value; }
    std::type_index GetValueType() const override { return typeid(T); }

    // The braces start numbers at 0 and a bool at false, rather than at an indeterminate value.
    T Value{};
};

using BlackboardFloat = BlackboardValueOf<float>;
using BlackboardInt = BlackboardValueOf<int>;
using BlackboardBool = BlackboardValueOf<bool>;
using BlackboardString = BlackboardValueOf<std::string>;
using BlackboardVector3 = BlackboardValueOf<Vec3>;
using BlackboardFloatArray = BlackboardValueOf<std::vector<float>>;
using BlackboardVector3List = BlackboardValueOf<std::vector<Vec3>>;
using BlackboardActionList = BlackboardValueOf<ActionList>;

} // namespace Quillane::Core
