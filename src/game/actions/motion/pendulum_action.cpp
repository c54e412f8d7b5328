#include "game/actions/motion/pendulum_action.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "game/actions/level_action.hpp"

namespace Quillane::Core::Actions {
namespace {

class PendulumAction final : public ActionOf<Pendulum::PendulumDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        if (const Ref hinge = Object().GetComponentInChildren<Engine::HingeJoint>()) {
            hinge->AttachedBody().SetKinematic(false);
            _data->Type == Pendulum::PendulumDataSO::EPendulumType::Natural ? Release(*hinge) : Drive(*hinge);
        } else {
            Engine::Log::Error("Missing component or DataSO for PendulumAction!", this);
        }
        Complete();
    }

private:
    static void Release(Engine::HingeJoint& hinge) {
        hinge.SetLimits(std::nullopt);
        hinge.SetMotor(std::nullopt);
        Engine::Log::Info(fmt::format("Pendulum '{}' released in Natural mode.", hinge.Name()));
    }

    void Drive(Engine::HingeJoint& hinge) {
        _drivenHinge = &hinge;
        _motor = {.Speed = _data->MotorSpeed, .MaxTorque = _data->MaxMotorForce};
        hinge.SetLimits(Engine::HingeLimits{-_data->SwingAngle, _data->SwingAngle});
        hinge.SetMotor(_motor);
        Engine::Log::Info(fmt::format("Pendulum '{}' activated in Continuous mode.", hinge.Name()));
    }

    void FixedUpdate() override {
        if (!_drivenHinge) {
            return;
        }
        const float angle = _drivenHinge->Angle();
        if ((angle >= _data->SwingAngle && _motor.Speed > 0) || (angle <= -_data->SwingAngle && _motor.Speed < 0)) {
            _motor.Speed = -_motor.Speed;
        }
        _drivenHinge->SetMotor(_motor);
    }

    void OnDisable() override {
        if (_drivenHinge) {
            _drivenHinge->SetMotor(std::nullopt);
        }
    }

    Ref<Engine::HingeJoint> _drivenHinge;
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
