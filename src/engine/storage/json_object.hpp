#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Engine {

/// Reads text that came from outside. Gives nothing unless it is one JSON object, nested shallowly enough to be copied,
/// compared and written without exhausting the stack.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text);

} // namespace Engine
