/*
 * Throws on numbers outside an inclusive range, and checks vectors part by part.
 */
#include "engine/physics/sane_values.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

float Sane(float value, std::string_view what, float min, float max) {
    // Written as a negated test because NaN fails both comparisons and must throw too.
    if (!(value >= min && value <= max)) {
        throw std::invalid_argument(fmt::format("The {} must be from {} to {}, not {}.", what, min, max, value));
    }
    return value;
}

Vec2 Sane(Vec2 value, std::string_view what, float min, float max) {
    return {Sane(value.x, what, min, max), Sane(value.y, what, min, max)};
}

} // namespace Engine
