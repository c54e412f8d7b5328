/*
 * Holds the bus's untemplated part: construction, disposal and the search for a declaration, which
 * starts at this bus and climbs through its parents. The header's templates call `FindInChain` and
 * cast the result without a check, so a declaration must be stored under its own types.
 */
#include "kit/signal_bus/signal_bus.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

namespace Olvar::Ruvelt::Vellor::SignalBus {

using Engine::SimpleName;

SignalBus::SignalBus(Engine::Resolver* resolver, SignalBus* parentSignalBus)
    : _resolver(resolver), _parentSignalBus(parentSignalBus) {
    // `DeclareSignal` dereferences the resolver without a test.
    if (!resolver) {
        throw ArgumentMissingError("resolver");
    }
}

void SignalBus::Dispose() {
    // Subscriptions made through this bus may sit on a parent's declaration, which the loops below
    // don't reach.
    _signalSubscriptionRegistry.Dispose();
    // The member is emptied before the loop, so a lookup during it finds nothing here.
    for (const auto& [type, declaration] : std::exchange(_declaredSignals, {})) {
        declaration->Dispose();
    }
    for (const auto& [type, declaration] : std::exchange(_declaredKeyedSignals, {})) {
        declaration->Dispose();
    }
    _disposed = true;
}

const ISignalDeclaration* SignalBus::FindInChain(std::type_index type) const {
    if (const auto found = _declaredSignals.find(type); found != _declaredSignals.end()) {
        return found->second.get();
    }
    // The parents log first, as the recursion unwinds: a bus with two ancestors gives three lines.
    const ISignalDeclaration* inherited = _parentSignalBus ? _parentSignalBus->FindInChain(type) : nullptr;
    if (!inherited) {
        Engine::Log::Error(
            fmt::format("SignalBus: Signal of type '{}' not declared in this container or any parent container.",
                        SimpleName(type)));
    }
    return inherited;
}

const IKeyedSignalDeclaration* SignalBus::FindInChain(const KeyedType& type) const {
    if (const auto found = _declaredKeyedSignals.find(type); found != _declaredKeyedSignals.end()) {
        return found->second.get();
    }
    const IKeyedSignalDeclaration* inherited = _parentSignalBus ? _parentSignalBus->FindInChain(type) : nullptr;
    if (!inherited) {
        // The pair holds the key type first, but the message names the signal first.
        Engine::Log::Error(fmt::format("SignalBus: Keyed signal of type '{}' with key type '{}' not declared in this "
                                       "container or any parent container.",
                                       SimpleName(type.second), SimpleName(type.first)));
    }
    return inherited;
}

void SignalBus::ThrowIfDisposed() const {
    if (_disposed) {
        throw ObjectDisposedError("SignalBus");
    }
}

} // namespace Olvar::Ruvelt::Vellor::SignalBus
