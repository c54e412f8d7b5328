#pragma once

#include "engine/core/subscription.hpp"

#include <memory>

namespace Olvar::Ruvelt::Vellor::SignalBus {

/// A holder that keeps all its subscriptions in one bag.
class ISubscriptionHandler {
public:
    virtual ~ISubscriptionHandler() = default;

    virtual Engine::Subscription Subscriptions() const = 0;
    virtual void SetSubscriptions(Engine::Subscription subscriptions) = 0;
    /// Subscribes what it needs, and adds each handle to the bag.
    virtual void SubscribeEvents(Engine::SubscriptionList& disposableBagBuilder) = 0;
};

/// Both do nothing for null.
inline namespace SubscriptionHandlerExtensions {

/// Has the holder fill a new bag, which replaces the one that it had.
inline void HandlerSubscribeEvents(ISubscriptionHandler* handler) {
    if (handler) {
        const auto bag = std::make_shared<Engine::SubscriptionList>();
        handler->SubscribeEvents(*bag);
        handler->SetSubscriptions(Engine::Subscription(bag));
    }
}

inline void DisposeSubscriptions(const ISubscriptionHandler* handler) {
    if (handler) {
        handler->Subscriptions().Dispose();
    }
}

} // namespace SubscriptionHandlerExtensions
} // namespace Olvar::Ruvelt::Vellor::SignalBus
