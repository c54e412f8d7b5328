#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"

namespace Engine {

/// One of nine places in a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

constexpr auto EnumNames(Alignment) {
    return Names("BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right", "TopLeft", "Top", "TopRight");
}

/// That place in fractions from the bottom left.
inline Vec2 FractionsOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(Vec2Int(index % 3, index / 3)) / 2.0F;
}

} // namespace Engine
