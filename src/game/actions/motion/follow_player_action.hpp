#pragma once

#include "game/actions/base_action_data_so.hpp"
#include "game/blackboard/float_var.hpp"

namespace Quillane::Core::Actions {

/// Has the owner follow whatever the player controls from now on, and completes at once.
class FollowPlayerDataSO : public Data::BaseActionDataSO {
public:
    /// `Lazy` follows along both axes, but only while it is further away than `MinDistance`.
    enum class EFollowMode { Horizontal, Vertical, Both, Lazy };
    friend constexpr auto EnumNames(EFollowMode) { return Engine::Names("Horizontal", "Vertical", "Both", "Lazy"); }

    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    EFollowMode FollowMode = EFollowMode::Horizontal;
    /// Units a second.
    FloatVar MoveSpeed;
    FloatVar MinDistance;
    /// The int under `FollowModeKey` on the blackboard replaces `FollowMode`.
    bool UseBlackboardMode = false;
    Ref<BlackboardKeySO> FollowModeKey;
};

} // namespace Quillane::Core::Actions
