#pragma once

#include "kit/signal_bus/signal_bus_container_extension.hpp"

/// What the root scope's installers and the level scope both register.
namespace Quillane::Core::Installers {

/// Declares each, in this order.
template <class... Signals>
void DeclareSignals(Engine::ContainerBuilder& builder) {
    (Olvar::Ruvelt::Vellor::SignalBus::DeclareSignal<Signals>(builder), ...);
}

void DeclareKeyedSignals(Engine::ContainerBuilder& builder);

// Each writes an error line when its record is not in the content.

void RegisterPopupRegistry(Engine::ContainerBuilder& builder);
void RegisterInputReader(Engine::ContainerBuilder& builder);

/// The player's movement on the ground, status and animator, from the scope's own scene.
void RegisterPlayerComponents(Engine::ContainerBuilder& builder);

} // namespace Quillane::Core::Installers
