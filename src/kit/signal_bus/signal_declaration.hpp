#pragma once

#include "engine/di/resolver.hpp"
#include "engine/messaging/message_brokers.hpp"
#include "kit/errors.hpp"

#include <utility>

namespace Olvar::Ruvelt::Vellor::SignalBus {

/// A synchronous handler: `{this, &Door::OnKnock}` for `void OnKnock(const KnockSignal&)`.
template <class TSignal>
using SignalHandler = Engine::MessageHandler<TSignal>;

/// An asynchronous handler, which also takes a cancellation token and returns a task.
template <class TSignal>
using AsyncSignalHandler = Engine::AsyncMessageHandler<TSignal>;

/// What all declarations share. Disposing one ends no subscription; it only refuses further use.
class Declaration : public Engine::IDisposable {
public:
    void Dispose() final { _disposed = true; }

protected:
    explicit Declaration(const char* className) : _className(className) {}

    void ThrowIfDisposed() const {
        if (_disposed) {
            throw ObjectDisposedError(_className);
        }
    }

private:
    const char* _className;
    bool _disposed = false;
};

/// A plain declaration of any signal type, as a bus holds it.
class ISignalDeclaration : public Declaration {
protected:
    ISignalDeclaration() : Declaration("SignalDeclaration") {}
};

/// A keyed declaration of any key and signal type, as a bus holds it.
class IKeyedSignalDeclaration : public Declaration {
protected:
    IKeyedSignalDeclaration() : Declaration("KeyedSignalDeclaration") {}
};

/// Where the kit meets the message brokers of one container, which owns them, for one signal type.
template <class TSignal>
class SignalDeclaration final : public ISignalDeclaration {
public:
    explicit SignalDeclaration(Engine::Resolver& resolver)
        : _broker(resolver.Resolve<Engine::MessageBrokers>().Get<Broker>()),
          _asyncBroker(resolver.Resolve<Engine::MessageBrokers>().Get<AsyncBroker>()) {}

    void Publish(const TSignal& signal) const {
        ThrowIfDisposed();
        _broker.Publish(signal);
    }

    Engine::Task PublishAsync(TSignal signal, Engine::CancellationToken cancellationToken) const {
        ThrowIfDisposed();
        co_await _asyncBroker.Publish(std::move(signal), std::move(cancellationToken));
    }

    Engine::Subscription Subscribe(SignalHandler<TSignal> handler) const {
        ThrowIfDisposed();
        return _broker.Subscribe(std::move(handler));
    }

    Engine::Subscription SubscribeAsync(AsyncSignalHandler<TSignal> handler) const {
        ThrowIfDisposed();
        return _asyncBroker.Subscribe(std::move(handler));
    }

private:
    using Broker = Engine::Broker<TSignal>;
    using AsyncBroker = Engine::AsyncBroker<TSignal>;

    Broker& _broker;
    AsyncBroker& _asyncBroker;
};

/// The same for a signal that only reaches the handlers subscribed under an equal key.
template <class TKey, class TSignal>
class KeyedSignalDeclaration final : public IKeyedSignalDeclaration {
public:
    explicit KeyedSignalDeclaration(Engine::Resolver& resolver)
        : _brokers(resolver.Resolve<Engine::MessageBrokers>().Get<Brokers>()),
          _asyncBrokers(resolver.Resolve<Engine::MessageBrokers>().Get<AsyncBrokers>()) {}

    void Publish(const TKey& key, const TSignal& signal) const {
        ThrowIfDisposed();
        _brokers[key].Publish(signal);
    }

    Engine::Task PublishAsync(TKey key, TSignal signal, Engine::CancellationToken cancellationToken) const {
        ThrowIfDisposed();
        co_await _asyncBrokers[key].Publish(std::move(signal), std::move(cancellationToken));
    }

    Engine::Subscription Subscribe(const TKey& key, SignalHandler<TSignal> handler) const {
        ThrowIfDisposed();
        return _brokers[key].Subscribe(std::move(handler));
    }

    Engine::Subscription SubscribeAsync(const TKey& key, AsyncSignalHandler<TSignal> handler) const {
        ThrowIfDisposed();
        return _asyncBrokers[key].Subscribe(std::move(handler));
    }

private:
    using Brokers = Engine::KeyedBroker<TKey, Engine::Broker<TSignal>>;
    using AsyncBrokers = Engine::KeyedBroker<TKey, Engine::AsyncBroker<TSignal>>;

    Brokers& _brokers;
    AsyncBrokers& _asyncBrokers;
};

} // namespace Olvar::Ruvelt::Vellor::SignalBus
