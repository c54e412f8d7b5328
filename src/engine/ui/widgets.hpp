#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

#include <optional>
#include <vector>

namespace Engine {

class GameObject;
class Selectable;

/// The widgets of all canvases together.
namespace Widgets {

/// The frame loop's step before input is delivered: catches up with widgets that have come, gone or moved.
void BeginFrame();

/// What the Enter key would press, or null.
Selectable* Selected();
/// Under a `Modal`, this takes the selection back to its main button.
void ClearSelection();

/// The screen position of the middle of an active widget, or of a world object as the main camera sees it. None when it
/// is neither.
std::optional<Vec2> ScreenCenterOf(const GameObject& object);

/// The interactable buttons and toggles that no `Modal` covers, from back to front.
std::vector<Ref<Selectable>> Pressable();

} // namespace Widgets
} // namespace Engine
