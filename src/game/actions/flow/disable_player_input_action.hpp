#pragma once

#include "game/actions/base_action_data_so.hpp"
#include "game/player/player_movement.hpp"

namespace Quillane::Core::Actions::PlayerControl {

/// Freezes the player's controls.
class DisablePlayerInputDataSO : public Data::BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    /// When missing, the owner's, or else the first under the owner's parent.
    Ref<Player::PlayerMovement> TargetPlayerMovementComponent;
    /// Seconds until they work again and the action completes; 0 is for good, and completes at once.
    float ReEnableDelay = 0;
};

} // namespace Quillane::Core::Actions::PlayerControl
