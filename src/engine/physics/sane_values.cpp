#include "engine/physics/sane_values.hpp"

#include "engine/content/fields.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

float Sane(float value, std::string_view what, float min, float max) {
    if (!(value >= min && value <= max)) {
        throw std::invalid_argument(fmt::format("The {} must be from {} to {}, not {}.", what, min, max, value));
    }
    return value;
}

Vec2 Sane(Vec2 value, std::string_view what, float min, float max) {
    return {Sane(value.x, what, min, max), Sane(value.y, what, min, max)};
}

void ReadSane(Fields& fields, std::string_view name, float& value, float min, float max) {
    fields(name, value);
    if (value < min || value > max) {
        fields.Fail(name, fmt::format("expected a number from {} to {}", min, max));
    }
}

void ReadSane(Fields& fields, std::string_view name, Vec2& value, float min, float max) {
    fields(name, value);
    if (std::min(value.x, value.y) < min || std::max(value.x, value.y) > max) {
        fields.Fail(name, fmt::format("expected numbers from {} to {}", min, max));
    }
}

} // namespace Engine
