#include "game/blackboard/blackboard.hpp"

#include "engine/core/type_name.hpp"
#include "game/utils/log.hpp"

#include <fmt/format.h>

#include <utility>

namespace Quillane::Core {
namespace {

std::type_index ShelfOf(const std::any& value) {
    const std::type_info& type = value.type();
    const bool hasItsOwn = type == typeid(float) || type == typeid(int) || type == typeid(bool) ||
                           type == typeid(std::string) || type == typeid(std::vector<float>) ||
                           type == typeid(ActionList);
    return hasItsOwn ? type : typeid(std::any);
}

} // namespace

void Blackboard::Describe(Fields& fields) {
    std::vector<Ref<BlackboardValue>> entries;
    fields("entries", entries);
    for (const Ref<BlackboardValue>& entry : entries) {
        if (entry && entry->Key) {
            Store(*entry->Key, entry->GetValueAsObject());
        }
    }
}

void Blackboard::SetValue(const BlackboardKeySO& key, float value) {
    StoreAndLog(key, value, fmt::to_string(value));
}

void Blackboard::SetValue(const BlackboardKeySO& key, int value) {
    StoreAndLog(key, value, fmt::to_string(value));
}

void Blackboard::SetValue(const BlackboardKeySO& key, bool value) {
    StoreAndLog(key, value, Engine::NameOf(value));
}

void Blackboard::SetValue(const BlackboardKeySO& key, const std::string& value) {
    StoreAndLog(key, value, value);
}

void Blackboard::SetValue(const BlackboardKeySO& key, const std::vector<float>& values) {
    StoreAndLog(key, values, fmt::format("array of {} floats", values.size()));
}

void Blackboard::SetValue(const BlackboardKeySO& key, const ActionList& actions) {
    StoreAndLog(key, actions, fmt::format("list of {} actions", actions.size()));
}

void Blackboard::SetValue(const BlackboardKeySO& key, const std::any& value) {
    const auto* vector = std::any_cast<Vec3>(&value);
    StoreAndLog(key, value,
                vector ? fmt::format("({:.2f}, {:.2f}, {:.2f})", vector->x, vector->y, vector->z)
                       : Engine::SimpleName(value.type()));
}

void Blackboard::Store(const BlackboardKeySO& key, std::any value) {
    std::erase_if(_slots,
                  [&](const Slot& slot) { return slot.Key == key.Id() && ShelfOf(slot.Value) == ShelfOf(value); });
    _slots.push_back({key.Id(), std::move(value)});
}

void Blackboard::StoreAndLog(const BlackboardKeySO& key, std::any value, std::string_view shown) {
    Store(key, std::move(value));
    Log::Info(fmt::format("[Blackboard] SetValue: '{}' = {}", key.Name(), shown), this);
}

} // namespace Quillane::Core
