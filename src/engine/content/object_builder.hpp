#pragma once

#include "engine/scene/game_object.hpp"

#include <memory>
#include <string_view>

namespace Engine {

// Both make objects with all their fields read, outside any scene and with nothing woken, or throw a `ContentError`.

ObjectList BuildScene(std::string_view name, Scene& owner);
std::unique_ptr<GameObject> BuildTemplate(std::string_view name);

} // namespace Engine
