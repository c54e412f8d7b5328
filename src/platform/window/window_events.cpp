/*
 * Drains SDL's event queue once per call and passes what matters on to the engine's input and
 * device. Positions are turned into screen pixels counted from the bottom left before they are
 * posted. When the queue is empty, the screen's size and the paused state are brought up to date
 * from the window itself, not from events.
 */
#include "platform/window/window_events.hpp"

#include "engine/core/log.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/services/device.hpp"
#include "platform/window/window.hpp"

#include <SDL_events.h>

#include <array>
#include <utility>

namespace Platform {

using namespace Engine;

namespace {

// Scancodes name places on the keyboard, not letters, so W, A, S and D keep their shape on any
// layout. Two places may share one key, as both Shifts do.
constexpr auto Keys = std::to_array<std::pair<SDL_Scancode, Key>>({
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
});

void Post(const InputEvent& event) {
    Global<Input>().Post(event);
}

// A key outside the table posts nothing. SDL's repeats of a held key go out as further presses.
void PostKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : Keys) {
        if (scancode == event.keysym.scancode) {
            Post(KeyEvent{key, event.state == SDL_PRESSED});
        }
    }
}

void PostFinger(const SDL_TouchFingerEvent& event, PointerPhase phase) {
    // Fingers on a touchpad move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives fingers as fractions from the top left. On a 1280x720 screen, (0.5, 0.25)
        // becomes (640, 540). The size is the one set by the last pump, as resizing comes after
        // the events.
        Post(PointerEvent{event.fingerId, phase, Vec2(event.x, 1 - event.y) * Vec2(Global<Screen>().Size())});
    }
}

// For events that carry no position of their own: asks SDL for the mouse's place in the window, in
// desktop units, and converts it.
Vec2 MousePosition(const Window& window) {
    Vec2Int position;
    SDL_GetMouseState(&position.x, &position.y);
    return window.ToScreen(position);
}

void Handle(const SDL_WindowEvent& event, const Window& window) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Global<Device>().ReportFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Input hears of the loss before the device reports it.
        Post(FocusLostEvent{});
        Global<Device>().ReportFocus(false);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // Once outside the window the mouse sends no more moves, so its pointer is cancelled where
        // it was last seen.
        Post(PointerEvent{MousePointer, PointerPhase::Cancel, MousePosition(window)});
        break;
    default:
        break;
    }
}

void Handle(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        PostKey(event.key);
        break;
    case SDL_MOUSEMOTION:
        // In a window of 640x360 units with two pixels to each, a mouse at (100, 60) becomes (200,
        // 600).
        Post(PointerEvent{MousePointer, PointerPhase::Move, window.ToScreen({event.motion.x, event.motion.y})});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons post nothing, so the mouse acts as a single pointer, like one finger.
        if (event.button.button == SDL_BUTTON_LEFT) {
            const PointerPhase phase = event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up;
            Post(PointerEvent{MousePointer, phase, window.ToScreen({event.button.x, event.button.y})});
        }
        break;
    case SDL_MOUSEWHEEL:
        Post(WheelEvent{MousePosition(window), event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        PostFinger(event.tfinger, PointerPhase::Down);
        break;
    case SDL_FINGERMOTION:
        PostFinger(event.tfinger, PointerPhase::Move);
        break;
    case SDL_FINGERUP:
        PostFinger(event.tfinger, PointerPhase::Up);
        break;
    case SDL_WINDOWEVENT:
        Handle(event.window, window);
        break;
    default:
        break;
    }
}

} // namespace

// Gives false as soon as a quit is met; events queued behind it stay unhandled, and the size and
// pause are not updated.
bool PumpEvents(const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        Handle(event, window);
    }
    // Done on every pump, even when nothing has changed, so that a new size is in place before the
    // caller goes on.
    Guarded([&] { Global<Screen>().Resize(window.SizeInPixels()); });
    Global<Device>().ReportPause(window.IsMinimised());
    return true;
}

} // namespace Platform
