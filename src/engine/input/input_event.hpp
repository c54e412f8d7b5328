#pragma once

#include "engine/core/math.hpp"
#include "engine/input/key.hpp"

#include <cstdint>
#include <variant>

namespace Engine {

/// A key went down or came up. A further "down" of a held key is a repeat, which only moves the widgets' selection.
struct KeyEvent {
    Key Which = Key::W;
    bool IsDown = true;
};

/// Tells pointers apart: a finger has any number but `MousePointer`, and keeps it until it lifts.
using PointerId = std::int64_t;
inline constexpr PointerId MousePointer = -1;

/// For the mouse, `Down` and `Up` are its left button. `Cancel` takes a pointer away without a click, as when the mouse
/// leaves the window.
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerId Pointer = MousePointer;
    PointerPhase Phase = PointerPhase::Move;
    /// Screen pixels from the bottom left.
    Vec2 Position;
};

struct WheelEvent {
    /// Where the mouse is.
    Vec2 Position;
    /// Positive away from the user, towards the top of a list.
    float Notches = 0;
};

/// The game has lost the focus, which releases all keys and pointers.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, FocusLostEvent>;

} // namespace Engine
