/*
 * Turns the events queued for a frame into key and pointer state, and raises an event for each
 * change. Deliver first clears the last frame's presses, then passes each queued event to the
 * Handle overload for its type, which updates the state before it raises anything. A lost focus is
 * replayed as ordinary key releases and pointer cancels, so listeners need no case of their own
 * for it.
 */
#include "engine/input/input.hpp"

#include "engine/core/raise_guarded.hpp"

#include <algorithm>

namespace Engine {

void Input::Deliver() {
    for (KeyState& key : _keys) {
        key.WasPressed = false;
    }
    _mousePress.reset();
    _primaryTouchPress.reset();

    // Handlers may post while the loop runs. After the swap those events land in the other vector,
    // so the iteration stays valid and they wait for the next call.
    _delivering.swap(_queue);
    for (const InputEvent& event : _delivering) {
        std::visit([this](const auto& which) { Handle(which); }, event);
    }
    _delivering.clear();
}

void Input::MuteGameKeys(bool isMuted) {
    if (std::exchange(_areGameKeysMuted, isMuted) != isMuted) {
        RaiseGuarded(GameKeysMuteChanged);
    }
}

void Input::Handle(const KeyEvent& event) {
    KeyState& key = _keys[static_cast<std::size_t>(event.Which)];
    if (key.IsHeld != event.IsDown) {
        key.IsHeld = event.IsDown;
        // Down and then up within one frame leaves IsHeld false but WasPressed true, because a
        // release never clears it.
        key.WasPressed |= event.IsDown;
        RaiseGuarded(KeyChanged, event);
    } else if (event.IsDown) {
        RaiseGuarded(KeyRepeated, event.Which);
    }
}

void Input::Handle(const PointerEvent& event) {
    const auto pressed = std::ranges::find(_pressedPointers, event.Pointer, &PointerEvent::Pointer);
    PointerEvent delivered = event;
    if (pressed != _pressedPointers.end()) {
        if (event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel) {
            _pressedPointers.erase(pressed);
        } else {
            // A second Down of a pressed pointer also becomes a Move, so listeners never hear two
            // in a row.
            delivered.Phase = PointerPhase::Move;
            *pressed = delivered;
        }
    } else if (event.Phase == PointerPhase::Down) {
        BeginPress(event);
    } else if (event.Pointer != MousePointer || event.Phase == PointerPhase::Up) {
        // The rest of a press that ended when the focus was lost.
        return;
    }
    RaiseGuarded(PointerChanged, delivered);
}

void Input::BeginPress(const PointerEvent& event) {
    const auto isFinger = [](const PointerEvent& pressed) { return pressed.Pointer != MousePointer; };
    if (!isFinger(event)) {
        _mousePress = event.Position;
    } else if (std::ranges::none_of(_pressedPointers, isFinger)) {
        _primaryTouchPress = event.Position;
    }
    _pressedPointers.push_back(event);
}

void Input::Handle(const WheelEvent& event) {
    RaiseGuarded(WheelTurned, event);
}

void Input::Handle(FocusLostEvent /*event*/) {
    for (std::size_t key = 0; key < KeyCount; ++key) {
        Handle(KeyEvent{static_cast<Key>(key), false});
    }
    while (!_pressedPointers.empty()) {
        // A copy, because handling the Cancel erases this entry. That erasure is also what ends
        // the loop.
        const PointerEvent last = _pressedPointers.back();
        Handle(PointerEvent{last.Pointer, PointerPhase::Cancel, last.Position});
    }
}

} // namespace Engine
