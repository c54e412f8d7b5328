#pragma once

#include "game/player/strategies/movement_strategy_data_so.hpp"

namespace Quillane::Player::Strategies {

/// Tunes an object's `FlappyBirdMovement`, which it adds if need be.
class FlappyBirdMovementDataSO final : public MovementStrategyDataSO {
public:
    void Describe(Fields& fields) override;
    Ref<IMovementStrategy> CreateStrategy(GameObject& owner) const override;

    /// Units a second; below 0 flies left.
    float ForwardSpeed = 3;
    /// An impulse.
    float FlapForce = 10;
    float GravityScale = 3;
};

} // namespace Quillane::Player::Strategies
