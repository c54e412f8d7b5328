#pragma once

#include "engine/di/container_builder.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Olvar::Ruvelt::Vellor::SignalBus {

/// How a scope or an installer gets a bus and declares signals on it.
inline namespace SignalBusContainerExtension {

/// Gives the container message brokers and a bus of its own, chained to the bus of the scope above.
void RegisterSignalBus(Engine::ContainerBuilder& builder, Engine::Lifetime lifetime = Engine::Lifetime::Singleton);

/// The same, chained to the given bus, or to none.
void RegisterSignalBus(Engine::ContainerBuilder& builder, SignalBus* parentSignalBus);

/// Declares `TSignal` when the container has been built, on its own bus or else on the nearest one above.
template <class TSignal>
void DeclareSignal(Engine::ContainerBuilder& builder) {
    builder.RegisterBuildCallback(
        [](Engine::Resolver& resolver) { resolver.Resolve<SignalBus>().DeclareSignal<TSignal>(); });
}

template <class TKey, class TSignal>
void DeclareSignal(Engine::ContainerBuilder& builder) {
    builder.RegisterBuildCallback(
        [](Engine::Resolver& resolver) { resolver.Resolve<SignalBus>().DeclareSignal<TKey, TSignal>(); });
}

} // namespace SignalBusContainerExtension
} // namespace Olvar::Ruvelt::Vellor::SignalBus
