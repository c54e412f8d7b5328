/*
 * Sends the same signal on entry and exit. It carries no state, so the two have to come in pairs.
 */
#include "game/world/gravity_zone.hpp"

#include "game/signals/signals.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::World {

void GravityZone::Toggle(std::string_view verb) const {
    Log::Info(fmt::format("Player {} Gravity Zone '{}'. Firing ToggleGravitySignal.", verb, Name()));
    _signalBus->Fire(ToggleGravitySignal{});
}

} // namespace Quillane::World
