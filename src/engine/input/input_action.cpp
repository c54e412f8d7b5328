/*
 * Reads which keys drive an action and turns the held ones into a value with Started, Performed
 * and Canceled events. A button is one binding and a vector is four, so ReadKeys can sum the
 * directions of both alike. The owning map passes that sum, or zero, to SetValue, which stays
 * silent unless the value changes.
 */
#include "engine/input/input_action.hpp"

#include "engine/content/fields.hpp"
#include "engine/input/input.hpp"

#include <algorithm>

namespace Engine {
namespace {

struct VectorKeys {
    void Describe(Fields& fields) {
        fields.Required("up", Up);
        fields.Required("down", Down);
        fields.Required("left", Left);
        fields.Required("right", Right);
    }

    Key Up{};
    Key Down{};
    Key Left{};
    Key Right{};
};

} // namespace

void InputAction::Describe(Fields& fields) {
    std::optional<Key> button;
    std::optional<VectorKeys> vector;
    fields.Required("name", _name);
    fields("initialStateCheck", _checksInitialState);
    fields("button", button);
    fields("vector", vector);

    if (button && !vector) {
        _bindings = {{*button, {1, 0}}};
    } else if (vector && !button) {
        _bindings = {{vector->Up, {0, 1}}, {vector->Down, {0, -1}}, {vector->Left, {-1, 0}}, {vector->Right, {1, 0}}};
    } else {
        fields.Fail("button", "expected either a button or a vector");
    }
}

bool InputAction::IsBoundTo(Key key) const {
    return std::ranges::find(_bindings, key, &Binding::Which) != _bindings.end();
}

Vec2 InputAction::ReadKeys() const {
    Vec2 sum(0);
    for (const Binding& binding : _bindings) {
        if (Global<Input>().IsKeyHeld(binding.Which)) {
            sum += binding.Direction;
        }
    }
    // With the up and right keys held the sum is (1, 1), which becomes about (0.71, 0.71), so a
    // diagonal is no stronger than a single direction.
    return Normalized(sum);
}

void InputAction::SetValue(Vec2 value) {
    const Vec2 previous = std::exchange(_value, value);
    if (value == previous) {
        return;
    }
    if (value == Vec2(0)) {
        Canceled.Raise({InputActionPhase::Canceled, value});
        return;
    }
    // If a Started handler changes the value, the nested call reports the change itself, and
    // Performed is skipped here for the outdated value.
    const Ref self(this);
    if (previous == Vec2(0)) {
        Started.Raise({InputActionPhase::Started, value});
    }
    // A handler may have disabled the map, or destroyed it.
    if (self && _value == value) {
        Performed.Raise({InputActionPhase::Performed, value});
    }
}

} // namespace Engine
