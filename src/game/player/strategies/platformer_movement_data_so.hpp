#pragma once

#include "game/player/strategies/movement_strategy_data_so.hpp"

namespace Quillane::Player::Strategies {

/// Retunes the `PlatformerMovement` that an object already has.
class PlatformerMovementDataSO final : public MovementStrategyDataSO {
public:
    void Describe(Fields& fields) override;
    Ref<IMovementStrategy> CreateStrategy(GameObject& owner) const override;

    float MoveSpeed = 8;
    float JumpForce = 15;
    float CoyoteTime = 0.15F;
    float JumpBufferTime = 0.15F;
};

} // namespace Quillane::Player::Strategies
