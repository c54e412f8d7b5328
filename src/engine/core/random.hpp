#pragma once

#include "engine/core/math.hpp"

#include <cstdint>

/// The run's one stream of uniform draws. The same seed gives the same draws.
namespace Engine::Random {

void Seed(std::uint32_t seed);

/// A number from `min` to `max`.
float Range(float min, float max);

/// A whole number from 0 to `count` - 1.
int Below(int count);

Vec2 InsideUnitCircle();

} // namespace Engine::Random
