#pragma once

#include "engine/input/input_event.hpp"

/// The player's hands: they post the events that a window would, and the next frame delivers them.
namespace Playtest::Controls {

void SetKey(Engine::Key key, bool isDown);

/// Moves the mouse to that screen position, and presses and releases its button there.
void Click(Engine::Vec2 position);

/// `fraction` is of the screen, from its bottom left.
void Touch(Engine::PointerId finger, Engine::PointerPhase phase, Engine::Vec2 fraction);
/// Lifts a finger where it last was.
void Lift(Engine::PointerId finger);

void SetOnline(bool isOnline);
void SetFocus(bool hasFocus);

} // namespace Playtest::Controls
