/*
 * Registers the message brokers of a container together with a factory for its bus. Nothing is
 * looked up at registration: the factory asks for the parent when the bus is resolved, either
 * through the scope above or from the reference captured by the second overload.
 */
#include "kit/signal_bus/signal_bus_container_extension.hpp"

#include "engine/scopes/lifetime_scope.hpp"

namespace Olvar::Ruvelt::Vellor::SignalBus {
namespace {

SignalBus* FindParentBus(const Engine::Resolver& resolver) {
    const Engine::Ref<Engine::LifetimeScope> scope = Engine::LifetimeScope::Of(resolver);
    if (!scope || !scope->Parent() || !scope->Parent()->Container()) {
        return nullptr;
    }
    try {
        return scope->Parent()->Container()->TryResolve<SignalBus>();
    } catch (const std::exception&) {
        return nullptr; // A bus that cannot find its parent does without one.
    }
}

template <class FindParent>
void Register(Engine::ContainerBuilder& builder, Engine::Lifetime lifetime, FindParent findParent) {
    // The brokers are a singleton whatever `lifetime` the bus has, so several buses made by one
    // container still publish and subscribe through the same brokers.
    builder.Register<Engine::MessageBrokers>(Engine::Lifetime::Singleton);
    builder.RegisterFactory<SignalBus>(lifetime, [findParent](Engine::Resolver& resolver) {
        return std::make_shared<SignalBus>(&resolver, findParent(resolver));
    });
}

} // namespace

void SignalBusContainerExtension::RegisterSignalBus(Engine::ContainerBuilder& builder, Engine::Lifetime lifetime) {
    Register(builder, lifetime, FindParentBus);
}

void SignalBusContainerExtension::RegisterSignalBus(Engine::ContainerBuilder& builder, SignalBus* parentSignalBus) {
    Register(builder, Engine::Lifetime::Singleton,
             [parent = Engine::Ref(parentSignalBus)](const Engine::Resolver&) { return parent.Get(); });
}

} // namespace Olvar::Ruvelt::Vellor::SignalBus
