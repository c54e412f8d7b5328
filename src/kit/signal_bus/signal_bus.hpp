#pragma once

#include "kit/signal_bus/signal_declaration.hpp"
#include "kit/signal_bus/signal_subscription_registry.hpp"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Olvar::Ruvelt::Vellor::SignalBus {

/// The typed signal bus of one scope.
///
/// A signal type must be declared on this bus or on one above it; the nearest declaration serves. Otherwise every bus
/// of the chain writes an error line, nothing is fired, and a subscription's handle is empty. A subscription ends when
/// its handle is disposed, on `Unsubscribe` with an equal handler, or with the bus that it was made through.
///
///     _subscription = _signalBus->Subscribe<PlayerKilledSignal>({this, &Door::OnPlayerKilled});
///     _signalBus->Fire(PlayerKilledSignal{.KilledObject = &player});
class SignalBus final : public Engine::Tracked, public Engine::IDisposable {
public:
    /// For `RegisterSignalBus`. The parent may be null.
    SignalBus(Engine::Resolver* resolver, SignalBus* parentSignalBus);

    /// Does nothing when this very bus declares it already.
    template <class TSignal>
    void DeclareSignal() {
        ThrowIfDisposed();
        if (!_declaredSignals.contains(typeid(TSignal))) {
            _declaredSignals.emplace(typeid(TSignal), std::make_unique<SignalDeclaration<TSignal>>(*_resolver));
        }
    }
    template <class TKey, class TSignal>
    void DeclareSignal() {
        ThrowIfDisposed();
        if (const KeyedType type(typeid(TKey), typeid(TSignal)); !_declaredKeyedSignals.contains(type)) {
            _declaredKeyedSignals.emplace(type, std::make_unique<KeyedSignalDeclaration<TKey, TSignal>>(*_resolver));
        }
    }

    /// Calls the synchronous handlers before it returns. What one of them throws reaches the caller.
    template <class TSignal>
    void Fire(const TSignal& signal) const {
        if (const auto* declaration = GetSignalDeclaration<TSignal>()) {
            declaration->Publish(signal);
        }
    }
    template <class TKey, class TSignal>
    void Fire(const TKey& key, const TSignal& signal) const {
        if (const auto* declaration = GetSignalDeclaration<TKey, TSignal>()) {
            declaration->Publish(key, signal);
        }
    }

    /// Starts the asynchronous handlers, and ends when all have.
    template <class TSignal>
    Engine::Task FireAsync(TSignal signal, Engine::CancellationToken cancellationToken = {}) {
        if (const auto* declaration = GetSignalDeclaration<TSignal>()) {
            co_await declaration->PublishAsync(std::move(signal), std::move(cancellationToken));
        }
    }
    template <class TKey, class TSignal>
    Engine::Task FireAsync(TKey key, TSignal signal, Engine::CancellationToken cancellationToken = {}) {
        if (const auto* declaration = GetSignalDeclaration<TKey, TSignal>()) {
            co_await declaration->PublishAsync(std::move(key), std::move(signal), std::move(cancellationToken));
        }
    }

    template <class TSignal>
    Engine::Subscription Subscribe(const SignalHandler<TSignal>& handler) {
        const auto* declaration = GetSignalDeclaration<TSignal>();
        return declaration ? Record<TSignal>(declaration->Subscribe(handler), handler) : Engine::Subscription();
    }
    template <class TKey, class TSignal>
    Engine::Subscription Subscribe(const TKey& key, const SignalHandler<TSignal>& handler) {
        const auto* declaration = GetSignalDeclaration<TKey, TSignal>();
        return declaration ? Record<TSignal>(declaration->Subscribe(key, handler), handler, key)
                           : Engine::Subscription();
    }

    template <class TSignal>
    Engine::Subscription SubscribeAsync(const AsyncSignalHandler<TSignal>& handler) {
        const auto* declaration = GetSignalDeclaration<TSignal>();
        return declaration ? Record<TSignal>(declaration->SubscribeAsync(handler), handler) : Engine::Subscription();
    }
    template <class TKey, class TSignal>
    Engine::Subscription SubscribeAsync(const TKey& key, const AsyncSignalHandler<TSignal>& handler) {
        const auto* declaration = GetSignalDeclaration<TKey, TSignal>();
        return declaration ? Record<TSignal>(declaration->SubscribeAsync(key, handler), handler, key)
                           : Engine::Subscription();
    }

    /// Ends the subscription that was made through this bus with an equal handler; an error line when there is none.
    template <class TSignal>
    void Unsubscribe(const SignalHandler<TSignal>& handler) {
        End<TSignal>(handler);
    }
    template <class TSignal>
    void Unsubscribe(const AsyncSignalHandler<TSignal>& handler) {
        End<TSignal>(handler);
    }
    template <class TKey, class TSignal>
    void Unsubscribe(const TKey& key, const SignalHandler<TSignal>& handler) {
        End<TSignal>(handler, key);
    }
    template <class TKey, class TSignal>
    void Unsubscribe(const TKey& key, const AsyncSignalHandler<TSignal>& handler) {
        End<TSignal>(handler, key);
    }

    /// How many subscriptions it has on record.
    int SubscriptionCount() const { return _signalSubscriptionRegistry.Count(); }

    /// Ends every recorded subscription. All other operations throw `ObjectDisposedError` afterwards.
    void Dispose() override;

private:
    /// The key type and the signal type.
    using KeyedType = std::pair<std::type_index, std::type_index>;

    template <class TSignal>
    const SignalDeclaration<TSignal>* GetSignalDeclaration() const {
        ThrowIfDisposed();
        return static_cast<const SignalDeclaration<TSignal>*>(FindInChain(typeid(TSignal)));
    }
    template <class TKey, class TSignal>
    const KeyedSignalDeclaration<TKey, TSignal>* GetSignalDeclaration() const {
        ThrowIfDisposed();
        return static_cast<const KeyedSignalDeclaration<TKey, TSignal>*>(
            FindInChain(KeyedType(typeid(TKey), typeid(TSignal))));
    }

    // In these two, `key` is one key or none.

    template <class TSignal, class... TKey>
    Engine::Subscription Record(Engine::Subscription subscription, CallbackId handler, const TKey&... key) {
        _signalSubscriptionRegistry.RegisterSubscription<TKey..., TSignal>(key..., handler, subscription);
        return subscription;
    }

    template <class TSignal, class... TKey>
    void End(CallbackId handler, const TKey&... key) {
        ThrowIfDisposed();
        _signalSubscriptionRegistry.GetSubscription<TKey..., TSignal>(key..., handler).Dispose();
        _signalSubscriptionRegistry.RemoveSubscription<TKey..., TSignal>(key..., handler);
    }

    const ISignalDeclaration* FindInChain(std::type_index type) const;
    const IKeyedSignalDeclaration* FindInChain(const KeyedType& type) const;
    void ThrowIfDisposed() const;

    Engine::Resolver* _resolver;
    Engine::Ref<SignalBus> _parentSignalBus;
    std::unordered_map<std::type_index, std::unique_ptr<ISignalDeclaration>> _declaredSignals;
    std::map<KeyedType, std::unique_ptr<IKeyedSignalDeclaration>> _declaredKeyedSignals;
    SignalSubscriptionRegistry _signalSubscriptionRegistry;
    bool _disposed = false;
};

} // namespace Olvar::Ruvelt::Vellor::SignalBus
