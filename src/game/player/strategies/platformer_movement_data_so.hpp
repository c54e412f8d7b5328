#pragma once

#include "game/player/strategies/movement_strategy_data_so.hpp"

namespace Quillane::Player::Strategies {

/// Seconds by which a jump may come after leaving the ground, or before reaching it. Every body that runs as the player
/// does is forgiven this much, whether it starts so or is retuned on the way.
inline constexpr float JumpGrace = 0.15F;

/// Retunes the `PlatformerMovement` that an object already has.
class PlatformerMovementDataSO final : public MovementStrategyDataSO {
public:
    void Describe(Fields& fields) override;
    Ref<IMovementStrategy> CreateStrategy(GameObject& owner) const override;

    float MoveSpeed = 8;
    float JumpForce = 15;
    float CoyoteTime = JumpGrace;
    float JumpBufferTime = JumpGrace;
};

} // namespace Quillane::Player::Strategies
