#pragma once

#include "engine/core/math.hpp"

#include <cmath>

namespace Engine {

/// A map of the plane that keeps straight lines: where the x axis, the y axis and the origin land.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0, 0};

    static Affine Translation(Vec2 offset) { return {.Origin = offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }
    static Affine Rotation(float degrees) {
        const Vec2 x{std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
        return {x, {-x.y, x.x}};
    }

    /// Lays the unit square, from (0, 0) to (1, 1), onto `rect`.
    static Affine Onto(const Rect& rect) { return {{rect.Size().x, 0}, {0, rect.Size().y}, rect.Min}; }

    /// A 4 x 4 matrix seen along the z axis, so that a half turn about x or y becomes a mirror.
    template <class Matrix>
    static Affine Flattened(const Matrix& matrix) {
        return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
    }

    Vec2 operator*(Vec2 point) const { return X * point.x + Y * point.y + Origin; }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, *this * inner.Origin};
    }

    /// The area of the unit square's image; negative when it is mirrored.
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }

    /// Needs a determinant other than zero.
    Affine Inverse() const {
        const Affine linear{Vec2(Y.y, -X.y) / Determinant(), Vec2(-Y.x, X.x) / Determinant()};
        return linear * Translation(-Origin);
    }

    /// The upright rectangle around the unit square's image.
    Rect Bounds() const { return Rect::Around(Origin + (X + Y) / 2.0F, glm::abs(X) + glm::abs(Y)); }

    bool operator==(const Affine&) const = default;
};

} // namespace Engine
