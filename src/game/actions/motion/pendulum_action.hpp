#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions::Pendulum {

/// Sets the first hinged body on or below the owner swinging, and completes at once.
class PendulumDataSO : public Data::BaseActionDataSO {
public:
    /// A motor drives it from side to side, or it is let go and swings by its own weight.
    enum class EPendulumType { Continuous, Natural };
    friend constexpr auto EnumNames(EPendulumType) { return Engine::Names("Continuous", "Natural"); }

    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    EPendulumType Type = EPendulumType::Continuous;
    /// Degrees to either side.
    float SwingAngle = 45;
    /// Degrees a second.
    float MotorSpeed = 100;
    float MaxMotorForce = 1000;
};

} // namespace Quillane::Core::Actions::Pendulum
