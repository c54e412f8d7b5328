#pragma once

#include "engine/tween/tween.hpp"
#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions {

/// Turns the owner. Angles are degrees, anticlockwise.
class RotateActionDataSO : public Data::BaseActionDataSO {
public:
    /// `Continuous` completes at once and spins for good; `ToAngle` completes after its last pass.
    enum class ERotationType { Continuous, ToAngle };
    friend constexpr auto EnumNames(ERotationType) { return Engine::Names("Continuous", "ToAngle"); }

    enum class ERotationMode { SelfPivot, CustomWorldPoint };
    friend constexpr auto EnumNames(ERotationMode) { return Engine::Names("SelfPivot", "CustomWorldPoint"); }

    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    ERotationType RotationType = ERotationType::Continuous;
    /// Degrees a second, for `Continuous`.
    float RotationSpeed = 90;
    float TargetAngle = 90;
    /// Seconds for one pass.
    float RotationDuration = 1;
    /// `TargetAngle` is added to the angle that it has.
    bool IsRelative = true;
    Engine::Ease EaseType = Engine::Ease::Linear;
    /// Passes; -1 is endless.
    int Loops = 1;
    Engine::TweenLoopType LoopType = Engine::TweenLoopType::Restart;
    ERotationMode RotationMode = ERotationMode::SelfPivot;
    /// In the world.
    Vec3 CustomPivotPoint{0};
};

} // namespace Quillane::Core::Actions
