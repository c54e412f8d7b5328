/*
 * Gives the entering player a new movement strategy by signal. Nothing is done on exit, so the
 * strategy outlasts the visit; without strategy data the current one stays.
 */
#include "game/world/movement_trigger_zone.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/log.hpp"
#include "game/signals/signals.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::World {

void MovementTriggerZone::Describe(Fields& fields) {
    fields("strategyData", _strategyData);
}

void MovementTriggerZone::OnPlayerEnter(GameObject& player) {
    if (!_strategyData) {
        Engine::Log::Warning(fmt::format("MovementTriggerZone '{}' is missing a Strategy Data SO.", Name()), this);
        return;
    }
    Engine::Log::Info(fmt::format("Player entered MovementTriggerZone '{}'. Changing strategy to '{}'.", Name(),
                                  _strategyData->Name()));
    // The strategy is created for the object that entered, which may be a controlled one.
    _signalBus->Fire(ChangeMovementStrategySignal{.NewStrategy = _strategyData->CreateStrategy(player)});
}

} // namespace Quillane::World
