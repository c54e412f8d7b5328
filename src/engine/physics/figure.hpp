#pragma once

#include "engine/core/math.hpp"

#include <array>
#include <cstddef>
#include <span>

namespace Engine {

struct Affine;

/// A convex piece of a collider: a polygon of either winding, or a circle round a single point.
struct Figure {
    static constexpr std::size_t MostCorners = 8;

    static Figure Box(const Rect& rect) {
        return {{rect.Min, Vec2(rect.Max.x, rect.Min.y), rect.Max, Vec2(rect.Min.x, rect.Max.y)}, 4};
    }
    static Figure Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }

    bool IsRound() const { return Count == 1; }
    std::span<const Vec2> Corners() const { return {Points.data(), Count}; }
    /// A circle stays one, and grows with the axis that grows most.
    Figure Mapped(const Affine& map) const;
    Rect Bounds() const;
    /// Across it where it is thinnest.
    float Width() const;
    bool IsClockwise() const;
    /// Whether it is a polygon whose every corner sticks out.
    bool IsConvex() const;

    std::array<Vec2, MostCorners> Points;
    std::size_t Count = 0;
    float Radius = 0;
};

} // namespace Engine
