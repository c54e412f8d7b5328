#pragma once

#include "synth/recipe.hpp"

#include <cstdint>
#include <vector>

namespace Synth {

/// Mixes a recipe into mono samples at its rate and peak, the same on every run. Throws if they would be silent.
std::vector<std::int16_t> Render(const Recipe& recipe);

} // namespace Synth
