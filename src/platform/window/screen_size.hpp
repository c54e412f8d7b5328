#pragma once

#include "engine/core/math.hpp"

#include <charconv>
#include <optional>
#include <string_view>

namespace Platform {

inline constexpr int LongestScreenSide = 16384;

/// Reads a size such as "1280x720"; none when the text is anything else, or a side is out of range.
inline std::optional<Engine::Vec2Int> ParseScreenSize(std::string_view text) {
    const auto readSide = [](std::string_view digits, int& side) {
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), side);
        return error == std::errc() && end == digits.end() && side >= 1 && side <= LongestScreenSide;
    };
    const std::size_t cross = text.find('x');
    Engine::Vec2Int size;
    const bool isSize = cross != std::string_view::npos && readSide(text.substr(0, cross), size.x) &&
                        readSide(text.substr(cross + 1), size.y);
    return isSize ? std::optional(size) : std::nullopt;
}

} // namespace Platform
