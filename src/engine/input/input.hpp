#pragma once

#include "engine/core/event.hpp"
#include "engine/core/globals.hpp"
#include "engine/input/input_event.hpp"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

/// Keys and pointers: `Global<Input>()`. A window or a script posts events; the next frame delivers them in order, so a
/// press and a release within one frame are both heard.
class Input {
public:
    void Post(const InputEvent& event) { _queue.push_back(event); }

    /// The frame loop's first step. What is posted meanwhile waits for the next frame.
    void Deliver();

    bool IsKeyHeld(Key key) const { return _keys[static_cast<std::size_t>(key)].IsHeld; }
    /// Whether the key went down in this frame, even if it has come up again.
    bool WasKeyPressed(Key key) const { return _keys[static_cast<std::size_t>(key)].WasPressed; }

    /// Where the left mouse button went down in this frame, if it did.
    std::optional<Vec2> MousePress() const { return _mousePress; }
    /// Where the primary touch, the finger that came while no other was down, began in this frame, if it did.
    std::optional<Vec2> PrimaryTouchPress() const { return _primaryTouchPress; }

    /// While the game's keys are muted, action maps take every key as released; widgets and the queries above go on.
    /// A `Modal` sets this.
    bool AreGameKeysMuted() const { return _areGameKeysMuted; }
    void MuteGameKeys(bool isMuted);

    // For action maps and widgets. Each is raised with the state above already up to date.

    /// A key went down or came up; repeats are left out.
    Event<KeyEvent> KeyChanged;
    /// A held key repeats.
    Event<Key> KeyRepeated;
    Event<> GameKeysMuteChanged;
    /// `Down` alternates with `Up` or `Cancel` for each pointer, and only the mouse moves while it is up.
    Event<const PointerEvent&> PointerChanged;
    Event<const WheelEvent&> WheelTurned;

private:
    struct KeyState {
        bool IsHeld = false;
        bool WasPressed = false;
    };

    void Handle(const KeyEvent& event);
    void Handle(const PointerEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(FocusLostEvent event);
    void BeginPress(const PointerEvent& event);

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _delivering;
    std::array<KeyState, KeyCount> _keys;
    /// The latest event of each pointer that is down.
    std::vector<PointerEvent> _pressedPointers;
    std::optional<Vec2> _mousePress;
    std::optional<Vec2> _primaryTouchPress;
    bool _areGameKeysMuted = false;
};

} // namespace Engine
