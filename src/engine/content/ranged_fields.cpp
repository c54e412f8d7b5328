/*
 * Reads a field through Fields and then fails, naming that field, if the value now in the variable
 * is out of bounds.
 */
#include "engine/content/ranged_fields.hpp"

#include <fmt/core.h>

namespace Engine {
namespace {

template <class Number>
void CheckRange(const Fields& fields, std::string_view name, Number value, Number min, Number max) {
    // From 0 to 10, a 10 passes and an 11 fails.
    if (value < min || value > max) {
        fields.Fail(name, fmt::format("it must be from {} to {}", min, max));
    }
}

} // namespace

void ReadInRange(Fields& fields, std::string_view name, int& value, int min, int max) {
    // The check sees whatever the variable holds after the read, so a caller's default must lie in
    // the range as well.
    fields(name, value);
    CheckRange(fields, name, value, min, max);
}

void ReadInRange(Fields& fields, std::string_view name, float& value, float min, float max) {
    fields(name, value);
    CheckRange(fields, name, value, min, max);
}

void ReadInRange(Fields& fields, std::string_view name, Vec2& value, float min, float max) {
    fields(name, value);
    CheckRange(fields, name, value.x, min, max);
    CheckRange(fields, name, value.y, min, max);
}

void ReadPositive(Fields& fields, std::string_view name, float& value) {
    fields(name, value);
    if (value <= 0) {
        fields.Fail(name, "it must be above 0");
    }
}

} // namespace Engine
