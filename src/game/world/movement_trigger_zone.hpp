#pragma once

#include "game/player/strategies/movement_strategy_data_so.hpp"
#include "game/world/player_zone.hpp"

namespace Quillane::World {

/// Changes the way in which the player moves, from the entry on.
class MovementTriggerZone : public PlayerZone {
public:
    void Describe(Fields& fields) override;

private:
    void OnPlayerEnter(GameObject& player) override;

    Ref<Player::Strategies::MovementStrategyDataSO> _strategyData;
};

} // namespace Quillane::World
