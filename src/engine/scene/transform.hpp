#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include <vector>

namespace Engine {

using Quat = glm::quat;
using Matrix = glm::mat4;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Turns about z, then about x, then about y, by that many degrees. Half a turn about y mirrors left and right, and
/// half a turn about x turns upside down.
Quat FromEulerAngles(Vec3 degrees);
/// The inverse, each angle in [0, 360), and x within a quarter turn of zero.
Vec3 ToEulerAngles(Quat rotation);

/// Hears that an object's place in the world, its parent or its layer may have changed. It is told in the middle of
/// the change, so it only takes a note.
class IPlacementWatcher {
public:
    virtual void OnPlacementChanged() = 0;

protected:
    ~IPlacementWatcher() = default;
};

/// Where an object is, relative to its parent ("local") and in the world. Every object has exactly one.
class Transform final : public Component {
public:
    Transform* Parent() const;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// Its own scale times that of its ancestors, axis by axis.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void SetRotation(Quat rotation);

    Vec3 EulerAngles() const { return ToEulerAngles(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEulerAngles(degrees)); }
    /// Turns it about its own z axis.
    void Rotate(float degrees);
    /// Carries it round the world's z axis through `pivot`, turning it as it goes.
    void RotateAround(Vec3 pivot, float degrees);

    Vec3 Right() const;
    Vec3 Up() const;
    /// From its own space to the world's.
    Vec3 TransformPoint(Vec3 point) const;
    Vec3 TransformVector(Vec3 vector) const;
    const Matrix& WorldMatrix() const;

    /// Has it and its descendants drawn that far from where they are. Physics sets this to show a body between two
    /// steps; setting the position clears it, so that a teleport does not slide.
    void SetDrawLag(Vec2 offset, float degrees);
    /// `WorldMatrix` with the draw lag.
    Matrix DrawnMatrix() const;

    /// A watcher must be removed before it ends.
    void AddWatcher(IPlacementWatcher& watcher) { _watchers.push_back(&watcher); }
    void RemoveWatcher(IPlacementWatcher& watcher);
    /// Notes that its place in the world, and with it that of its descendants, has changed, and tells their watchers.
    void Invalidate();

private:
    friend class GameObject;

    bool HasDrawLag() const { return _lagOffset != Vec2(0) || _lagDegrees != 0; }

    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    Vec2 _lagOffset{0};
    float _lagDegrees = 0;
    mutable bool _isStale = true;
    mutable Matrix _world{1};
    std::vector<IPlacementWatcher*> _watchers;
};

} // namespace Engine
