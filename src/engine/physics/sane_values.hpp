#pragma once

#include "engine/core/math.hpp"

#include <string_view>

// The solver aborts on numbers that it cannot work with, so none gets that far.

namespace Engine {

/// No position, velocity, force or mass may be larger.
inline constexpr float LargestValue = 1e6F;
/// No part of a collider may be farther from its body's origin.
inline constexpr float LargestReach = 1e4F;
/// No collider may be authored smaller.
inline constexpr float LeastSize = 0.01F;

/// False also for what is not a number.
inline bool IsWithin(Vec2 value, float limit) {
    return std::abs(value.x) <= limit && std::abs(value.y) <= limit;
}

/// Returns `value`, or throws an error that calls it `what`.
float Sane(float value, std::string_view what, float min = -LargestValue, float max = LargestValue);
Vec2 Sane(Vec2 value, std::string_view what, float min = -LargestValue, float max = LargestValue);

} // namespace Engine
