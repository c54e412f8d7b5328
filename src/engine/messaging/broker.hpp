#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/core/event.hpp"

#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

template <class Message>
using MessageHandler = Handler<void(const Message&)>;

template <class Message>
using AsyncMessageHandler = Handler<Task(const Message&, CancellationToken)>;

/// Calls its handlers in subscription order before `Publish` returns. A handler's exception ends the delivery and
/// reaches the publisher.
template <class Message>
class Broker {
public:
    void Publish(const Message& message) const { _handlers.Raise(message); }
    Subscription Subscribe(MessageHandler<Message> handler) { return _handlers.Add(std::move(handler)); }

private:
    Event<const Message&> _handlers;
};

/// Starts all its handlers one after another, without waiting for any.
template <class Message>
class AsyncBroker {
public:
    /// Ends when all handlers have, and keeps the message alive for them until then.
    Task Publish(Message message, CancellationToken cancellation) const {
        std::vector<Task> started;
        _handlers.ForEach([&](const auto& handler) { started.push_back(handler(message, cancellation)); });
        co_await WhenAll(std::move(started));
    }
    Subscription Subscribe(AsyncMessageHandler<Message> handler) { return _handlers.Add(std::move(handler)); }

private:
    HandlerList<Task(const Message&, CancellationToken)> _handlers;
};

/// One broker for each key.
template <class Key, class Plain>
class KeyedBroker {
public:
    Plain& operator[](const Key& key) { return _brokers[key]; }

private:
    std::unordered_map<Key, Plain> _brokers;
};

} // namespace Engine
