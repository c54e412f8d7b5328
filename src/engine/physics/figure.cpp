/*
 * Measures and maps the convex outlines of colliders. Width, winding and convexity all rest on one
 * signed distance from the line through an edge, while a circle is a lone corner with a radius.
 * Nothing here changes a figure: mapping gives a new one.
 */
#include "engine/physics/figure.hpp"

#include "engine/graphics/affine.hpp"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// How far `point` lies to the left of the line from `from` to `to`; not a number when those are one point.
float DistanceLeftOf(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 edge = to - from;
    return (edge.x * (point.y - from.y) - edge.y * (point.x - from.x)) / glm::length(edge);
}

} // namespace

Figure Figure::Mapped(const Affine& map) const {
    Figure mapped = *this;
    for (std::size_t i = 0; i < Count; ++i) {
        mapped.Points[i] = map * Points[i];
    }
    // Axes stretched to lengths 2 and 3 turn a radius of 1 into 3; a radius of 0 stays 0.
    mapped.Radius *= std::max(glm::length(map.X), glm::length(map.Y));
    return mapped;
}

Rect Figure::Bounds() const {
    Rect bounds{Points[0], Points[0]};
    for (const Vec2& point : Corners()) {
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return {bounds.Min - Radius, bounds.Max + Radius};
}

float Figure::Width() const {
    if (IsRound()) {
        return 2 * Radius;
    }
    // Each edge gives its distance to the farthest corner, and the least of these wins: a box of 4
    // by 1 gives 1, 4, 1, 4, so 1.
    float width = Count > 2 ? std::numeric_limits<float>::max() : 0;
    for (std::size_t i = 0; i < Count; ++i) {
        float farthest = 0;
        for (const Vec2& point : Corners()) {
            farthest = std::max(farthest, std::abs(DistanceLeftOf(Points[i], Points[(i + 1) % Count], point)));
        }
        width = std::min(width, farthest);
    }
    return width;
}

bool Figure::IsClockwise() const {
    return DistanceLeftOf(Points[0], Points[1], Points[2]) < 0;
}

bool Figure::IsConvex() const {
    const float inwards = IsClockwise() ? -1 : 1;
    for (std::size_t i = 0; i < Count; ++i) {
        for (std::size_t j = 2; j < Count; ++j) {
            // Negated so that the NaN from two equal neighbouring corners fails too, as does a
            // corner in line with the edge.
            if (!(inwards * DistanceLeftOf(Points[i], Points[(i + 1) % Count], Points[(i + j) % Count]) > 0)) {
                return false;
            }
        }
    }
    return Count > 2;
}

} // namespace Engine
