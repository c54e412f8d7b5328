/*
 * Builds the identity under which a subscription is recorded, from the signal's type and key and
 * from the handler. Ids compare by value, so an equal handler made later leads back to the same
 * record.
 */
#pragma once

#include "engine/messaging/broker.hpp"
#include "kit/binding_id.hpp"

#include <string>
#include <utility>

namespace Olvar::Ruvelt::Vellor {

/// Which handler a subscription is for: its kind, its target and its function.
struct CallbackId {
    // Not explicit, so a handler can be passed directly where a `CallbackId` is expected.
    template <class TSignal>
    CallbackId(const Engine::MessageHandler<TSignal>& handler) : Handler(handler.Id()) {}

    template <class TSignal>
    CallbackId(const Engine::AsyncMessageHandler<TSignal>& handler) : Handler(handler.Id()), IsAsync(true) {}

    bool operator==(const CallbackId&) const = default;

    Engine::HandlerId Handler;
    // Keeps a synchronous and an asynchronous handler apart even if their `Handler` ids are equal.
    bool IsAsync = false;
};

/// The identity of one subscription.
class SignalSubscriptionId {
public:
    SignalSubscriptionId(BindingId signalId, CallbackId callback)
        : _signalId(std::move(signalId)), _callback(callback) {}

    const BindingId& SignalId() const { return _signalId; }
    const CallbackId& Callback() const { return _callback; }

    std::int32_t Hash() const {
        // `IsAsync` is left out: equal ids still hash equally, and `operator==` separates the
        // rest.
        return CombineHashes(_signalId.Hash(), std::hash<Engine::HandlerId>{}(_callback.Handler));
    }
    std::string ToString() const {
        const std::string callback =
            fmt::format("{}Handler<{}>", _callback.IsAsync ? "Async" : "", DottedName(_signalId.Type()));
        return fmt::format("(SignalId: {0}, Callback: {1})", _signalId.ToString(), callback);
    }
    bool operator==(const SignalSubscriptionId&) const = default;

private:
    BindingId _signalId;
    CallbackId _callback;
};

} // namespace Olvar::Ruvelt::Vellor

template <>
struct std::hash<Olvar::Ruvelt::Vellor::SignalSubscriptionId> {
    std::size_t operator()(const Olvar::Ruvelt::Vellor::SignalSubscriptionId& id) const {
        // Going through 32 unsigned bits prevents sign extension: a hash of -1 becomes 4294967295.
        return static_cast<std::uint32_t>(id.Hash());
    }
};
