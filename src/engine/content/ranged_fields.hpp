#pragma once

#include "engine/content/fields.hpp"

namespace Engine {

// Each reads the entry `name` as `Fields` does, and then rejects a value that makes no sense.

/// From `min` to `max`, both included.
void ReadInRange(Fields& fields, std::string_view name, int& value, int min, int max);
void ReadInRange(Fields& fields, std::string_view name, float& value, float min, float max);
/// The same along both axes.
void ReadInRange(Fields& fields, std::string_view name, Vec2& value, float min, float max);

void ReadPositive(Fields& fields, std::string_view name, float& value);

} // namespace Engine
