#pragma once

#include "game/blackboard/blackboard_value.hpp"

#include <any>
#include <string>
#include <type_traits>
#include <vector>

namespace Quillane::Core {

/// An object's tuning values, by which one action or signal record can serve several objects.
///
/// Floats, ints, bools, strings, float arrays and action lists each have a shelf of their own, so one key can hold one
/// of each. Values of all other types share a seventh.
class Blackboard : public Component {
public:
    void Describe(Fields& fields) override;

    // Each replaces the value that the key has on its shelf.

    void SetValue(const BlackboardKeySO& key, float value);
    void SetValue(const BlackboardKeySO& key, int value);
    void SetValue(const BlackboardKeySO& key, bool value);
    void SetValue(const BlackboardKeySO& key, const std::string& value);
    void SetValue(const BlackboardKeySO& key, const char* value) { SetValue(key, std::string(value)); }
    void SetValue(const BlackboardKeySO& key, const std::vector<float>& values);
    void SetValue(const BlackboardKeySO& key, const ActionList& actions);
    void SetValue(const BlackboardKeySO& key, const std::any& value);

    /// The `T` under `key`, else `defaultValue`.
    template <class T>
    T GetValue(const BlackboardKeySO& key, T defaultValue) const {
        const T* value = Find<T>(key);
        return value ? *value : defaultValue;
    }

    /// The `T` under `key`, or null. Good until the next `SetValue`.
    template <class T>
    const T* Find(const BlackboardKeySO& key) const {
        for (const Slot& slot : _slots) {
            if (slot.Key == key.Id() && slot.Value.type() == typeid(T)) {
                return std::any_cast<T>(&slot.Value);
            }
        }
        return nullptr;
    }

private:
    struct Slot {
        Engine::Identity Key;
        std::any Value;
    };

    void Store(const BlackboardKeySO& key, std::any value);
    void StoreAndLog(const BlackboardKeySO& key, std::any value, std::string_view shown);

    /// A list, since an object has a handful at most.
    std::vector<Slot> _slots;
};

/// The `T` under `key`, or `fallback` itself when there is no blackboard, no key or no such value. An enumeration is
/// kept as an int. The result must not outlive `fallback` or the next `SetValue`.
template <class T>
std::conditional_t<std::is_scalar_v<T>, T, const T&> ValueOr(const Blackboard* blackboard,
                                                             const Ref<BlackboardKeySO>& key, const T& fallback) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ValueOr(blackboard, key, static_cast<int>(fallback)));
    } else {
        const T* value = blackboard && key ? blackboard->Find<T>(*key) : nullptr;
        return value ? *value : fallback;
    }
}

} // namespace Quillane::Core
