/*
 * Fills and updates the typed maps of a blackboard. Authored entries come in through Describe,
 * which hands each to Store, and Store finds the map from the type inside the std::any. Code that
 * knows its type calls a SetValue overload instead, which writes to one map and logs the new
 * value. Either way the key's values in the other maps stay as they are.
 */
#include "game/blackboard/blackboard.hpp"

#include "engine/core/type_name.hpp"
#include "game/utils/log.hpp"

#include <fmt/format.h>

namespace Quillane::Core {

void Blackboard::Describe(Fields& fields) {
    std::vector<Ref<BlackboardValue>> entries;
    fields("entries", entries);
    for (const Ref<BlackboardValue>& entry : entries) {
        // An empty entry or one without a key is skipped. When two entries share both key and
        // type, the later one wins.
        if (entry && entry->Key) {
            Store(*entry->Key, entry->GetValueAsObject());
        }
    }
}

void Blackboard::SetValue(const BlackboardKeySO& key, float value) {
    _floatData[&key] = value;
    LogValue(key, fmt::to_string(value));
}

void Blackboard::SetValue(const BlackboardKeySO& key, int value) {
    _intData[&key] = value;
    LogValue(key, fmt::to_string(value));
}

void Blackboard::SetValue(const BlackboardKeySO& key, bool value) {
    _boolData[&key] = value;
    LogValue(key, Engine::NameOf(value));
}

void Blackboard::SetValue(const BlackboardKeySO& key, const std::string& value) {
    _stringData[&key] = value;
    LogValue(key, value);
}

void Blackboard::SetValue(const BlackboardKeySO& key, const std::vector<float>& values) {
    _floatArrayData[&key] = values;
    LogValue(key, fmt::format("array of {} floats", values.size()));
}

void Blackboard::SetValue(const BlackboardKeySO& key, const ActionList& actions) {
    _actionListData[&key] = actions;
    LogValue(key, fmt::format("list of {} actions", actions.size()));
}

// Writes to the shared map whatever the std::any holds, without sorting by type as Store does.
// Only a Vec3 is logged by value; for other types the log shows the type's name.
void Blackboard::SetValue(const BlackboardKeySO& key, const std::any& value) {
    _objectData[&key] = value;
    const auto* vector = std::any_cast<Vec3>(&value);
    LogValue(key, vector ? Log::TextOf(*vector) : Engine::SimpleName(value.type()));
}

void Blackboard::Store(const BlackboardKeySO& key, const std::any& value) {
    const auto tryShelf = [&]<class T>(Shelf<T>& shelf) {
        // Given a pointer, any_cast returns null on a mismatch instead of throwing. It matches
        // exact types only, so an int is never taken for a float.
        const T* typed = std::any_cast<T>(&value);
        if (typed) {
            shelf.insert_or_assign(&key, *typed);
        }
        return typed != nullptr;
    };
    const bool isShelved = tryShelf(_floatData) || tryShelf(_intData) || tryShelf(_boolData) || tryShelf(_stringData) ||
                           tryShelf(_floatArrayData) || tryShelf(_actionListData);
    if (!isShelved) {
        _objectData[&key] = value;
    }
}

void Blackboard::LogValue(const BlackboardKeySO& key, std::string_view shown) const {
    Log::Info(fmt::format("[Blackboard] SetValue: '{}' = {}", key.Name(), shown), this);
}

} // namespace Quillane::Core
