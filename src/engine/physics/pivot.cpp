/*
 * Pins a body to the ground with a revolute joint, which is made anew at each fastening. The
 * limits, the motor and the rest angle outlive the joint, so `Drive` may come before `Fasten`,
 * which applies what was kept.
 */
#include "engine/physics/pivot.hpp"

#include "engine/physics/sane_values.hpp"

namespace Engine {

b2Vec2 Pivot::Fasten(b2Body& ground, const Transform& transform) {
    Release();
    const Vec2 point = transform.TransformPoint(Vec3(_anchor, 0));
    b2RevoluteJointDef definition;
    definition.Initialize(&ground, &_body, IsWithin(point, LargestValue) ? ToBox2D(point) : _body.GetPosition());
    // Only the first fastening sets this. A body first pinned at 0 and again at 0.5 radians still
    // has its limits measured from 0, so this must replace the angle that `Initialize` took.
    _restAngle = RestAngle();
    definition.referenceAngle = *_restAngle;
    _joint = static_cast<b2RevoluteJoint*>(_body.GetWorld()->CreateJoint(&definition));
    Drive(_limits, _motor);
    return definition.localAnchorB;
}

void Pivot::Drive(std::optional<HingeLimits> limits, std::optional<HingeMotor> motor) {
    _limits = limits;
    _motor = motor;
    if (!_joint) {
        return;
    }
    _joint->EnableLimit(limits.has_value());
    if (limits) {
        _joint->SetLimits(ToRadians(limits->Min), ToRadians(limits->Max));
    }
    _joint->EnableMotor(motor.has_value());
    if (motor) {
        _joint->SetMotorSpeed(ToRadians(motor->Speed));
        _joint->SetMaxMotorTorque(motor->MaxTorque);
    }
}

void Pivot::Release() {
    if (_joint) {
        _body.GetWorld()->DestroyJoint(std::exchange(_joint, nullptr));
    }
}

} // namespace Engine
