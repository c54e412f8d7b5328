#pragma once

#include "engine/scene/game_object.hpp"

#include <string>
#include <string_view>

namespace Playtest {

/// The first object of that name that is active in its hierarchy, or null.
Engine::GameObject* FindActive(std::string_view name);
/// The same, or else the first inactive one.
Engine::GameObject* FindAny(std::string_view name);
/// The first button of that name that can be pressed, or else the first active object. A popup and the one that it
/// covers may each have a `CloseButton`.
Engine::GameObject* FindClickable(std::string_view name);

/// Its centre lies outside the screen, or it is scaled to nothing.
bool IsOutOfReach(const Engine::GameObject& object);

/// Clicks the middle of a widget, or where the camera shows any other object. False when it has no place on the screen.
bool ClickOn(const Engine::GameObject& object);

/// The JSON object that `print` writes, on one line.
std::string StateOf(const Engine::GameObject& object);

} // namespace Playtest
