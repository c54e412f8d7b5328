#pragma once

#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/piece.hpp"

namespace Engine {

/// The joint behind a `HingeJoint`. The pinned body owns it.
class Pivot {
public:
    /// `anchor` is in the space of the body's object.
    Pivot(b2Body& body, Vec2 anchor) : _body(body), _anchor(anchor) {}
    Pivot(const Pivot&) = delete;
    Pivot& operator=(const Pivot&) = delete;
    ~Pivot() { Release(); }

    /// Pins the body to `ground` where the anchor is now, and returns that point in the body's space.
    b2Vec2 Fasten(b2Body& ground, const Transform& transform);
    void Drive(std::optional<HingeLimits> limits, std::optional<HingeMotor> motor);
    /// The body's angle when it was first fastened, in radians.
    float RestAngle() const { return _restAngle.value_or(_body.GetAngle()); }

private:
    void Release();

    b2Body& _body;
    Vec2 _anchor;
    std::optional<float> _restAngle;
    std::optional<HingeLimits> _limits;
    std::optional<HingeMotor> _motor;
    b2RevoluteJoint* _joint = nullptr;
};

} // namespace Engine
