/*
 * Turns a figure into what collides: one circle if it is round, or else an outline without a skin
 * and a smaller core with one. `From` first puts corners in anticlockwise order, because the edge
 * normals that the helpers work from point outwards only that way round. The functions at the end
 * measure placed shapes and keep no state.
 */
#include "engine/physics/piece.hpp"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float LeastWidth = b2_linearSlop;

/// Takes anticlockwise corners as they are, where `b2PolygonShape::Set` would weld close ones and then abort.
b2PolygonShape ToPolygon(const Figure& figure, float skin) {
    b2PolygonShape polygon;
    polygon.m_radius = skin;
    polygon.m_count = static_cast<int>(figure.Count);
    for (std::size_t i = 0; i < figure.Count; ++i) {
        const Vec2 along = glm::normalize(figure.Points[(i + 1) % figure.Count] - figure.Points[i]);
        polygon.m_vertices[i] = ToBox2D(figure.Points[i]);
        // With anticlockwise corners the right-hand side of an edge is outside: a bottom edge
        // along (1, 0) gets (0, -1).
        polygon.m_normals[i] = {along.y, -along.x};
        polygon.m_centroid += ToBox2D(figure.Points[i] / static_cast<float>(figure.Count));
    }
    return polygon;
}

/// Moves every edge inwards by `depth`.
Figure Shrunk(const b2PolygonShape& polygon, float depth) {
    Figure shrunk{.Count = static_cast<std::size_t>(polygon.m_count)};
    for (std::size_t i = 0; i < shrunk.Count; ++i) {
        const Vec2 before = FromBox2D(polygon.m_normals[(i + shrunk.Count - 1) % shrunk.Count]);
        const Vec2 after = FromBox2D(polygon.m_normals[i]);
        // The corner slides along the sum of its normals until both edges have moved by `depth`:
        // for (0, -1), (1, 0) and 0.1, (1, -1) goes to (0.9, -0.9).
        shrunk.Points[i] = FromBox2D(polygon.m_vertices[i]) - (before + after) * depth / (1 + glm::dot(before, after));
    }
    return shrunk;
}

} // namespace

std::optional<Piece> Piece::From(Figure figure) {
    const float width = figure.Width();
    if (width < LeastWidth) {
        return std::nullopt;
    }
    Piece piece;
    piece._isRound = figure.IsRound();
    if (piece._isRound) {
        piece._circle.m_p = ToBox2D(figure.Points[0]);
        piece._circle.m_radius = figure.Radius;
        return piece;
    }
    if (figure.IsClockwise()) {
        std::reverse(figure.Points.begin(), figure.Points.begin() + figure.Count);
    }
    piece._outline = ToPolygon(figure, 0);
    // A thin figure gives up only a quarter of its width at each edge, less than the full skin.
    const Figure core = Shrunk(piece._outline, std::min(b2_polygonRadius, width / 4));
    // Shrinking turns a very short edge inside out.
    piece._core = ToPolygon(core.IsConvex() ? core : figure, b2_polygonRadius);
    return piece;
}

// The casts are unchecked, so `shape` must be a circle for a round piece and a polygon for any
// other.
void Piece::CopyCoreTo(b2Shape& shape) const {
    if (_isRound) {
        static_cast<b2CircleShape&>(shape) = _circle;
    } else {
        static_cast<b2PolygonShape&>(shape) = _core;
    }
}

float GapBetween(const b2Shape& first, const b2Transform& firstPose, const b2Shape& second,
                 const b2Transform& secondPose) {
    b2DistanceInput input;
    input.proxyA.Set(&first, 0);
    input.proxyB.Set(&second, 0);
    input.transformA = firstPose;
    input.transformB = secondPose;
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Circles of radius 1 with centres 1.5 apart give 1.5 - 1 - 1 = -0.5, where `useRadii` would
    // stop at zero.
    return output.distance - first.m_radius - second.m_radius;
}

b2AABB Placed(const b2AABB& box, const b2Transform& pose) {
    const b2Vec2 center = b2Mul(pose, box.GetCenter());
    const b2Vec2 half = box.GetExtents();
    const float cos = std::abs(pose.q.c);
    const float sin = std::abs(pose.q.s);
    // Half extents (2, 1) turned by a right angle reach (1, 2).
    const b2Vec2 reach(cos * half.x + sin * half.y, sin * half.x + cos * half.y);
    return {center - reach, center + reach};
}

} // namespace Engine
