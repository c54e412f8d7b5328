/*
 * Lets text through two gates: a parse that yields a discarded value instead of throwing, and then
 * a check of kind and depth.
 */
#include "engine/storage/json_object.hpp"

#include <algorithm>

namespace Engine {
namespace {

constexpr int DeepestNesting = 32;

// Scalars fit at any level: with `levels` at 1, `{"a":1}` passes and `{"a":[]}` does not.
bool IsNestedWithin(const nlohmann::json& json, int levels) {
    const auto fits = [levels](const nlohmann::json& member) { return IsNestedWithin(member, levels - 1); };
    return !json.is_structured() || (levels > 0 && std::all_of(json.begin(), json.end(), fits));
}

} // namespace

std::optional<nlohmann::json> ParseJsonObject(std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object() || !IsNestedWithin(json, DeepestNesting)) {
        return std::nullopt;
    }
    return json;
}

} // namespace Engine
