#pragma once

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/input/key.hpp"

#include <string>
#include <vector>

namespace Engine {

class Fields;

enum class InputActionPhase { Started, Performed, Canceled };

/// What an action tells its handlers.
struct InputActionContext {
    InputActionPhase Phase = InputActionPhase::Started;
    /// A direction no longer than 1, or (1, 0) for a button; zero when canceled.
    Vec2 Value;
};

/// Something that the player can do, and the keys that do it. Its map owns it.
class InputAction final : public Named {
public:
    const std::string& Name() const override { return _name; }
    void Describe(Fields& fields);

    /// Its value has left zero; `Performed` follows at once.
    Event<const InputActionContext&> Started;
    /// It has a new value other than zero.
    Event<const InputActionContext&> Performed;
    /// Its value is back at zero, or its map has stopped listening.
    Event<const InputActionContext&> Canceled;

private:
    friend class InputActionMap;

    struct Binding {
        Key Which;
        Vec2 Direction;
    };

    bool IsBoundTo(Key key) const;
    Vec2 ReadKeys() const;
    void SetValue(Vec2 value);

    std::string _name;
    /// Keys that are already held count when its map begins to listen.
    bool _checksInitialState = false;
    std::vector<Binding> _bindings;
    Vec2 _value;
};

} // namespace Engine
