/*
 * Builds action maps from a YAML description and keeps their actions' values in step with the
 * keyboard. An enabled map subscribes to key changes and to muting; both handlers end in
 * InputAction::SetValue, which raises the actions' events. Those handlers may disable or destroy
 * the map, so the loops check for that between actions.
 */
#include "engine/input/input_action_map.hpp"

#include "engine/content/fields.hpp"
#include "engine/input/input.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

/// A description stands alone: it names no objects and holds no records.
class DescriptionContext final : public ReadContext {
public:
    std::string Subject() const override { return "input actions"; }
    GameObject& FindObject(const Field& field, std::string_view /*path*/) override { field.Fail("expected no object"); }
    Record* FindLocalRecord(std::string_view /*name*/) override { return nullptr; }
    void Keep(std::unique_ptr<Record> /*record*/) override {}
};

// Appends one element for each item, in the order of the description; without the field the list
// stays as it is. Elements are held by pointer, so references to them survive the vector's growth.
template <class T>
void ReadList(Fields& fields, std::string_view name, std::vector<std::unique_ptr<T>>& list) {
    if (const std::optional<Field> field = fields.Take(name)) {
        for (const Field& item : field->Items()) {
            ReadFields(item, *list.emplace_back(std::make_unique<T>()));
        }
    }
}

// With duplicate names the first in the description wins.
template <class T>
T& FindNamed(const std::vector<std::unique_ptr<T>>& list, std::string_view name, std::string_view owner) {
    for (const auto& item : list) {
        if (item->Name() == name) {
            return *item;
        }
    }
    throw std::out_of_range(fmt::format("'{}' has no '{}'", owner, name));
}

} // namespace

void InputActionMap::Describe(Fields& fields) {
    fields.Required("name", _name);
    ReadList(fields, "actions", _actions);
}

InputAction& InputActionMap::FindAction(std::string_view name) const {
    return FindNamed(_actions, name, _name);
}

void InputActionMap::Enable() {
    // A second call must stop here, or each key change would be handled twice.
    if (std::exchange(_isEnabled, true)) {
        return;
    }
    Input& input = Global<Input>();
    _subscriptions.Add(input.KeyChanged.Add({this, &InputActionMap::OnKeyChanged}));
    _subscriptions.Add(input.GameKeysMuteChanged.Add({this, &InputActionMap::OnListeningChanged}));
    OnListeningChanged();
}

void InputActionMap::Disable() {
    // Cleared before the last call, so that IsListening is false there and the actions are set to
    // zero, which cancels those under way.
    _isEnabled = false;
    _subscriptions.Dispose();
    OnListeningChanged();
}

bool InputActionMap::IsListening() const {
    return _isEnabled && !Global<Input>().AreGameKeysMuted();
}

void InputActionMap::OnKeyChanged(KeyEvent event) {
    const Ref self(this);
    for (std::size_t i = 0; self && i < _actions.size(); ++i) {
        // Asked again for each action, since a handler of the previous one may have disabled the
        // map or muted the keys.
        if (InputAction& action = *_actions[i]; IsListening() && action.IsBoundTo(event.Which)) {
            // Reads all the action's keys, not just the one that changed: when W and D are held
            // and D comes up, the value goes from the diagonal to (0, 1).
            action.SetValue(action.ReadKeys());
        }
    }
}

void InputActionMap::OnListeningChanged() {
    const Ref self(this);
    for (std::size_t i = 0; self && i < _actions.size(); ++i) {
        InputAction& action = *_actions[i];
        // Without the initial-state check, a key held through a mute leaves the action at zero
        // until one of its keys next goes down or comes up.
        action.SetValue(IsListening() && action._checksInitialState ? action.ReadKeys() : Vec2(0));
    }
}

InputActionSet::InputActionSet(const std::string& description) {
    const Node root = ParseYaml(description, "action description");
    DescriptionContext context;
    ReadFields(Field(root, context), *this);
}

void InputActionSet::Describe(Fields& fields) {
    fields.Required("name", _name);
    ReadList(fields, "maps", _maps);
}

InputActionMap& InputActionSet::FindMap(std::string_view name) const {
    return FindNamed(_maps, name, _name);
}

void InputActionSet::Enable() {
    for (const auto& map : _maps) {
        map->Enable();
    }
}

void InputActionSet::Disable() {
    for (const auto& map : _maps) {
        map->Disable();
    }
}

} // namespace Engine
