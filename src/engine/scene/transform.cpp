/*
 * Keeps an object's local position, rotation and scale, and derives its place in the world from
 * them and its ancestors. Changes of place end in a local setter, which stores the value and then
 * calls `Invalidate`; that marks the object and its descendants stale and tells their watchers.
 * The next `WorldMatrix` call works out the matrix and caches it. The draw lag enters only
 * `DrawnMatrix`.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/game_object.hpp"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr Vec3 AxisX(1, 0, 0);
constexpr Vec3 AxisY(0, 1, 0);
constexpr Vec3 AxisZ(0, 0, 1);

Quat Turn(float degrees, Vec3 axis) {
    return glm::angleAxis(ToRadians(degrees), axis);
}

/// Radians to degrees in [0, 360), with rounding noise just below zero read as zero.
float ToFullTurn(float radians) {
    // -90 becomes 270, while -0.0005 becomes 0 rather than 359.9995.
    const float degrees = ToDegrees(radians);
    return degrees < -1e-3F ? degrees + 360 : std::max(degrees, 0.0F);
}

} // namespace

Quat FromEulerAngles(Vec3 degrees) {
    return Turn(degrees.y, AxisY) * Turn(degrees.x, AxisX) * Turn(degrees.z, AxisZ);
}

Vec3 ToEulerAngles(Quat rotation) {
    // In the order of `FromEulerAngles`, m[2][1] is -sin x, m[2][0] and m[2][2] are sin y and cos
    // y times cos x, and m[0][1] and m[1][1] are sin z and cos z times cos x. The clamp keeps a
    // value rounded past 1 from turning `asin` into NaN.
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {ToFullTurn(std::asin(std::clamp(-m[2][1], -1.0F, 1.0F))), ToFullTurn(std::atan2(m[2][0], m[2][2])),
            ToFullTurn(std::atan2(m[0][1], m[1][1]))};
}

Transform* Transform::Parent() const {
    GameObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    _position = position;
    SetDrawLag(Vec2(0), 0);
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    // Normalizing stops the rounding errors of repeated `Rotate` calls from adding up.
    _rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _scale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _rotation : _rotation;
}

Vec3 Transform::Scale() const {
    const Transform* parent = Parent();
    return parent ? parent->Scale() * _scale : _scale;
}

// Under a parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) gives the local (2, 0,
// 0).
void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(position);
    } else if (glm::determinant(parent->WorldMatrix()) != 0) {
        // Under a parent that is scaled to nothing, no local position leads there.
        SetLocalPosition(glm::inverse(parent->WorldMatrix()) * glm::vec4(position, 1));
    }
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::Rotate(float degrees) {
    SetLocalRotation(_rotation * Turn(degrees, AxisZ));
}

void Transform::RotateAround(Vec3 pivot, float degrees) {
    const Quat turn = Turn(degrees, AxisZ);
    SetPosition(pivot + turn * (Position() - pivot));
    SetRotation(turn * Rotation());
}

Vec3 Transform::Right() const {
    return Rotation() * AxisX;
}

Vec3 Transform::Up() const {
    return Rotation() * AxisY;
}

Vec3 Transform::TransformPoint(Vec3 point) const {
    return WorldMatrix() * glm::vec4(point, 1);
}

Vec3 Transform::TransformVector(Vec3 vector) const {
    return WorldMatrix() * glm::vec4(vector, 0);
}

const Matrix& Transform::WorldMatrix() const {
    if (_isStale) {
        const glm::mat3 turn = glm::mat3_cast(_rotation);
        // A point is scaled first, then turned, then moved; the parent's matrix goes on the left
        // so that it acts last.
        _world = Matrix(glm::vec4(turn[0] * _scale.x, 0), glm::vec4(turn[1] * _scale.y, 0),
                        glm::vec4(turn[2] * _scale.z, 0), glm::vec4(_position, 1));
        if (const Transform* parent = Parent()) {
            _world = parent->WorldMatrix() * _world;
        }
        _isStale = false;
    }
    return _world;
}

void Transform::SetDrawLag(Vec2 offset, float degrees) {
    _lagOffset = offset;
    _lagDegrees = degrees;
}

Matrix Transform::DrawnMatrix() const {
    // The nearest lag at or above this object counts alone; lags further up are not added.
    const Transform* lagging = this;
    while (lagging && !lagging->HasDrawLag()) {
        lagging = lagging->Parent();
    }
    Matrix drawn = WorldMatrix();
    if (!lagging) {
        return drawn;
    }
    if (lagging->_lagDegrees != 0) {
        const Vec3 pivot = lagging->Position();
        const Matrix turn = glm::rotate(glm::translate(Matrix(1), pivot), ToRadians(lagging->_lagDegrees), AxisZ);
        // The turn comes before the offset is added, so the offset stays in world units and is not
        // turned itself.
        drawn = glm::translate(turn, -pivot) * drawn;
    }
    drawn[3] += glm::vec4(lagging->_lagOffset, 0, 0);
    return drawn;
}

void Transform::RemoveWatcher(IPlacementWatcher& watcher) {
    std::erase(_watchers, &watcher);
}

void Transform::Invalidate() {
    // Runs down the tree even when already stale, so watchers hear of each change. A watcher must
    // not add or remove watchers of this transform while being told, since that would upset the
    // loop.
    _isStale = true;
    for (IPlacementWatcher* watcher : _watchers) {
        watcher->OnPlacementChanged();
    }
    for (const auto& child : Object().Children()) {
        child->GetTransform().Invalidate();
    }
}

} // namespace Engine
