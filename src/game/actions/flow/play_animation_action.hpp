#pragma once

#include "engine/graphics/animator.hpp"
#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions {

/// Sets an animator's trigger.
class PlayAnimationActionDataSO : public Data::BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    /// The owner's when missing.
    Ref<Engine::Animator> TargetAnimator;
    std::string TriggerName;
    /// Seconds until it completes.
    float AnimationDuration = 0;
};

} // namespace Quillane::Core::Actions
