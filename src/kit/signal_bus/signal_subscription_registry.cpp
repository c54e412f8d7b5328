/*
 * Keeps the handle of each recorded subscription in a hash map, so that it can be fetched or
 * forgotten by identity. The public templates build the id and pass it to the `Internal` methods,
 * which first refuse to work on a disposed registry.
 */
#include "kit/signal_bus/signal_subscription_registry.hpp"

#include "engine/core/log.hpp"
#include "kit/errors.hpp"

namespace Olvar::Ruvelt::Vellor {
namespace {

constexpr const char* ClassName = "SignalSubscriptionRegistry";

} // namespace

// A second call finds the map empty and disposes nothing more.
void SignalSubscriptionRegistry::Dispose() {
    for (const auto& [id, subscription] : _subscriptionMap) {
        subscription.Dispose();
    }
    _subscriptionMap.clear();
    _disposed = true;
}

void SignalSubscriptionRegistry::InternalRegisterSubscription(const SignalSubscriptionId& id,
                                                              Engine::Subscription subscription) {
    ThrowIfDisposed();
    // An empty handle is logged and never stored, so an empty result from
    // `InternalGetSubscription` means that there was no record.
    if (!subscription) {
        Engine::Log::Error(
            fmt::format("{0}: Cannot register null subscription for ID '{1}'.", ClassName, id.ToString()));
        return;
    }
    DropOrphans();
    if (!_subscriptionMap.try_emplace(id, std::move(subscription)).second) {
        Engine::Log::Warning(fmt::format(
            "{0}: Subscription with ID '{1}' already exists. This may indicate a duplicate subscription attempt.",
            ClassName, id.ToString()));
    }
}

Engine::Subscription SignalSubscriptionRegistry::InternalGetSubscription(const SignalSubscriptionId& id) const {
    ThrowIfDisposed();
    const auto found = _subscriptionMap.find(id);
    if (found == _subscriptionMap.end()) {
        Engine::Log::Error(fmt::format("{0}: No subscription found for {1}", ClassName, id.ToString()));
        return {};
    }
    // The caller gets a copy and the record stays in the map until it is removed or swept.
    return found->second;
}

bool SignalSubscriptionRegistry::InternalRemoveSubscriptionMap(const SignalSubscriptionId& subscriptionId) {
    ThrowIfDisposed();
    return _subscriptionMap.erase(subscriptionId) > 0;
}

void SignalSubscriptionRegistry::DropOrphans() {
    // Only each time the map has grown by half, so that loading a crowded level does not take quadratic time.
    if (_subscriptionMap.size() >= _nextSweepAt) {
        std::erase_if(_subscriptionMap,
                      [](const auto& record) { return !record.first.Callback().Handler.Target.IsAlive(); });
        // The threshold follows the survivors: if 100 records remain, the next sweep waits until a
        // registration finds 150. It starts at 0, so the first registration sweeps an empty map.
        _nextSweepAt = _subscriptionMap.size() * 3 / 2;
    }
}

void SignalSubscriptionRegistry::ThrowIfDisposed() const {
    if (_disposed) {
        throw ObjectDisposedError(ClassName);
    }
}

} // namespace Olvar::Ruvelt::Vellor
