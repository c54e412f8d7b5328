#pragma once

#include "kit/signal_bus/signal_subscription_id.hpp"

#include <unordered_map>

namespace Olvar::Ruvelt::Vellor {

/// The subscriptions made through one bus, found again by signal type, key and an equal handler. A record stays until
/// it is removed or its handler's target is gone, even when the handle has been disposed.
///
/// Each operation takes a synchronous or an asynchronous handler.
class SignalSubscriptionRegistry final : public Engine::IDisposable {
public:
    int Count() const { return static_cast<int>(_subscriptionMap.size()); }

    /// Keeps the earlier record, with a warning, when there is one.
    template <class TSignal>
    void RegisterSubscription(CallbackId handler, Engine::Subscription subscription) {
        InternalRegisterSubscription(IdOf<TSignal>({}, handler), std::move(subscription));
    }
    template <class TKey, class TSignal>
    void RegisterSubscription(const TKey& key, CallbackId handler, Engine::Subscription subscription) {
        InternalRegisterSubscription(IdOf<TSignal>(AnyKey(key), handler), std::move(subscription));
    }

    /// Empty, with an error line, when there is no record.
    template <class TSignal>
    Engine::Subscription GetSubscription(CallbackId handler) const {
        return InternalGetSubscription(IdOf<TSignal>({}, handler));
    }
    template <class TKey, class TSignal>
    Engine::Subscription GetSubscription(const TKey& key, CallbackId handler) const {
        return InternalGetSubscription(IdOf<TSignal>(AnyKey(key), handler));
    }

    /// Forgets a record without disposing its handle. False when there was none.
    template <class TSignal>
    bool RemoveSubscription(CallbackId handler) {
        return InternalRemoveSubscriptionMap(IdOf<TSignal>({}, handler));
    }
    template <class TKey, class TSignal>
    bool RemoveSubscription(const TKey& key, CallbackId handler) {
        return InternalRemoveSubscriptionMap(IdOf<TSignal>(AnyKey(key), handler));
    }

    /// Disposes every recorded handle. All but `Count` throws afterwards.
    void Dispose() override;

private:
    template <class TSignal>
    static SignalSubscriptionId IdOf(AnyKey key, CallbackId handler) {
        return {BindingId(typeid(TSignal), std::move(key)), handler};
    }

    void InternalRegisterSubscription(const SignalSubscriptionId& id, Engine::Subscription subscription);
    Engine::Subscription InternalGetSubscription(const SignalSubscriptionId& id) const;
    bool InternalRemoveSubscriptionMap(const SignalSubscriptionId& subscriptionId);
    void DropOrphans();
    void ThrowIfDisposed() const;

    std::unordered_map<SignalSubscriptionId, Engine::Subscription> _subscriptionMap;
    std::size_t _nextSweepAt = 0;
    bool _disposed = false;
};

} // namespace Olvar::Ruvelt::Vellor
