/*
 * Registers the signal bus and the HUD controller found in the hierarchy in one container, the
 * scope's own.
 */
#include "game/ui/hud/in_game_hud_scope.hpp"

#include "game/ui/hud/in_game_hud_controller.hpp"
#include "kit/signal_bus/signal_bus_container_extension.hpp"

namespace Quillane {

void InGameHUDScope::Configure(Engine::ContainerBuilder& builder) {
    Olvar::Ruvelt::Vellor::SignalBus::RegisterSignalBus(builder);
    Engine::RegisterComponentInHierarchy<InGameHUDController>(builder);
}

} // namespace Quillane
