/*
 * Joins a component's settings to the hinge of its simulated body. Limits and motor are kept here,
 * so they can be set at any time; `Apply` hands them on only while the body is pinned, and
 * `OnEnable` calls it once the hinge exists.
 */
#include "engine/physics/hinge_joint.hpp"

#include "engine/content/ranged_fields.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sane_values.hpp"

namespace Engine {
namespace {

/// The solver stops this many degrees short of a limit, at most.
constexpr float LimitTolerance = 0.05F;

} // namespace

float HingeJoint::Angle() const {
    if (!_pinned) {
        return 0;
    }
    Global<PhysicsWorld>().Sync();
    const float angle = ToDegrees(_pinned->_body->Native().GetAngle() - _pinned->_body->Hinge->RestAngle());
    // With a maximum of 90, a reading of 89.96 counts as 90, so callers can compare with the limit
    // exactly.
    if (_limits && angle >= _limits->Max - LimitTolerance) {
        return _limits->Max;
    }
    return _limits && angle <= _limits->Min + LimitTolerance ? _limits->Min : angle;
}

void HingeJoint::SetLimits(std::optional<HingeLimits> limits) {
    if (limits) {
        // The inner call runs first, and the lower limit that it returns is the least that the
        // upper one may be.
        Sane(limits->Max, "hinge's upper limit", Sane(limits->Min, "hinge's lower limit"));
    }
    _limits = limits;
    Apply();
}

void HingeJoint::SetMotor(std::optional<HingeMotor> motor) {
    if (motor) {
        Sane(motor->Speed, "motor's speed");
        Sane(motor->MaxTorque, "motor's torque", 0, LargestValue * LargestValue);
    }
    _motor = motor;
    Apply();
}

void HingeJoint::Describe(Fields& fields) {
    ReadInRange(fields, "anchor", _anchor, -LargestReach, LargestReach);
}

void HingeJoint::OnEnable() {
    Rigidbody& rigidbody = AttachedBody();
    PhysicsBody& body = *rigidbody._body;
    // Checked before `_pinned` is set, so `OnDisable` on a refused hinge finds null and leaves the
    // other's pivot alone.
    if (body.Hinge) {
        throw std::logic_error("A body can have only one hinge.");
    }
    _pinned = &rigidbody;
    body.Hinge.emplace(body.Native(), _anchor);
    body.MarkChanged();
    Apply();
}

void HingeJoint::OnDisable() {
    if (const Ref<Rigidbody> pinned = std::exchange(_pinned, nullptr)) {
        pinned->_body->Hinge.reset();
        pinned->_body->MarkChanged();
    }
}

void HingeJoint::Apply() const {
    if (_pinned) {
        _pinned->_body->Hinge->Drive(_limits, _motor);
    }
}

} // namespace Engine
