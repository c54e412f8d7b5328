#pragma once

#include "engine/content/asset.hpp"
#include "engine/content/node.hpp"

#include <string_view>

namespace Engine {

/// In an object's map, a key that begins with a capital is a component's type.
bool IsComponentKey(std::string_view key);

/// The scene of that name, with every `template:` replaced by what it stands for. Cached.
Asset<Node> ExpandedScene(std::string_view name);

/// The object that the template of that name makes when nothing is overridden. Cached.
Asset<Node> ExpandedTemplate(std::string_view name);

} // namespace Engine
