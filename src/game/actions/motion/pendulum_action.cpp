/*
 * Sets a hinged body swinging, either freely or by a motor that turns round at the ends of the
 * swing. Execute finds the hinge, frees its body, sets up the chosen mode and completes. In the
 * driven mode FixedUpdate goes on steering the motor after that, until the action is disabled.
 */
#include "game/actions/motion/pendulum_action.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "game/actions/level_action.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Actions {
namespace {

class PendulumAction final : public ActionOf<Pendulum::PendulumDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        _hingeJoint = Object().GetComponentInChildren<Engine::HingeJoint>();
        if (!_hingeJoint) {
            Log::Error("Missing component or DataSO for PendulumAction!", this);
            Complete();
            return;
        }
        // Needed in both modes, since neither gravity nor a motor swings a kinematic body.
        _hingeJoint->AttachedBody().SetKinematic(false);
        if (_data->Type == Pendulum::PendulumDataSO::EPendulumType::Natural) {
            Release();
        } else {
            Drive();
        }
        Complete();
    }

private:
    // Clears limits and motor, so that nothing but physics acts on the swing. The activated flag
    // stays false, which keeps FixedUpdate out of it.
    void Release() const {
        _hingeJoint->SetLimits(std::nullopt);
        _hingeJoint->SetMotor(std::nullopt);
        Engine::Log::Info(fmt::format("Pendulum '{}' released in Natural mode.", _hingeJoint->Name()));
    }

    void Drive() {
        _isActivated = true;
        // Kept as a member because its speed carries the current direction from one physics step
        // to the next.
        _motor = {.Speed = _data->MotorSpeed, .MaxTorque = _data->MaxMotorForce};
        _hingeJoint->SetLimits(Engine::HingeLimits{-_data->SwingAngle, _data->SwingAngle});
        _hingeJoint->SetMotor(_motor);
        Engine::Log::Info(fmt::format("Pendulum '{}' activated in Continuous mode.", _hingeJoint->Name()));
    }

    void FixedUpdate() override {
        if (!_isActivated || !_hingeJoint) {
            return;
        }
        const float angle = _hingeJoint->Angle();
        // The direction is tested along with the angle, so the motor turns only once at each end.
        // At 46 degrees with a limit of 45, a speed of 100 becomes -100; if the next step is still
        // at 45.5, the negative speed keeps it from flipping back.
        if ((angle >= _data->SwingAngle && _motor.Speed > 0) || (angle <= -_data->SwingAngle && _motor.Speed < 0)) {
            _motor.Speed = -_motor.Speed;
        }
        _hingeJoint->SetMotor(_motor);
    }

    void OnDisable() override {
        // Takes away the motor, which would otherwise go on driving the hinge. Natural mode has
        // none to remove.
        if (_isActivated && _hingeJoint) {
            _hingeJoint->SetMotor(std::nullopt);
        }
    }

    Ref<Engine::HingeJoint> _hingeJoint;
    /// The motor drives it.
    bool _isActivated = false;
    Engine::HingeMotor _motor;
};

} // namespace

void Pendulum::PendulumDataSO::Describe(Fields& fields) {
    fields("type", Type);
    fields("swingAngle", SwingAngle);
    fields("motorSpeed", MotorSpeed);
    fields("maxMotorForce", MaxMotorForce);
}

IAction& Pendulum::PendulumDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<PendulumAction>(*this);
}

} // namespace Quillane::Core::Actions
