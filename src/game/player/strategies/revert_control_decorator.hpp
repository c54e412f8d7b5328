#pragma once

#include "game/player/strategies/movement_strategy_decorator.hpp"

namespace Quillane {

/// Swaps left and right. Two of them cancel out.
class RevertControlDecorator final : public Player::Strategies::MovementStrategyDecorator {
public:
    explicit RevertControlDecorator(Ref<Player::IMovementStrategy> strategy) : MovementStrategyDecorator(strategy) {}

    void SetMoveInput(Vec2 input) override { WrappedStrategy().SetMoveInput({-input.x, input.y}); }
};

} // namespace Quillane
