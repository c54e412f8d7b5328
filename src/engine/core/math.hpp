#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <numbers>

namespace Engine {

/// World space has x to the right and y up, in units; angles are degrees, anticlockwise, unless a name says otherwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2Int = glm::ivec2;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) {
    return degrees * Pi / 180;
}

constexpr float ToDegrees(float radians) {
    return radians * 180 / Pi;
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : Vector(0);
}

/// Goes from `from` towards `to` by at most `maxDistance`, never past it.
template <class Vector>
Vector MoveTowards(Vector from, Vector to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// An upright rectangle between two corners.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0F; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool Intersects(const Rect& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine
