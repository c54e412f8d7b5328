#pragma once

#include "game/player/strategies/i_movement_strategy.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Player::Strategies {

/// An authored way of moving.
class MovementStrategyDataSO : public Record {
public:
    /// Makes or tunes a strategy on `owner`, which owns it. Missing when that cannot be done.
    virtual Ref<IMovementStrategy> CreateStrategy(GameObject& owner) const = 0;
};

} // namespace Quillane::Player::Strategies
