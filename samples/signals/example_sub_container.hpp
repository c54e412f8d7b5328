/*
 * Offers two ways to listen on a sub-container's bus. The scope stores its subscriptions as one
 * value and also fires signals from its buttons, while the component subscribes at Start through a
 * bus that Construct must have given it before. Its two subclasses differ in nothing but the flag
 * they pass.
 */
#pragma once

#include "engine/content/prefab.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "engine/ui/button.hpp"
#include "kit/signal_bus/i_subscription_handler.hpp"
#include "kit/signal_bus/signal_bus.hpp"
#include "samples/signals/example_signals.hpp"

namespace Olvar::Ruvelt::Vellor::SignalBus::Example {

/// A scope with a bus of its own, chained to the scene's. It collects its subscriptions in one bag.
class ExampleSubContainer final : public Engine::LifetimeScope, public ISubscriptionHandler {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Subscription Subscriptions() const override { return _subscriptions; }
    // Replaces the bag held so far, so a caller who still needs the old one has to fetch it first.
    void SetSubscriptions(Engine::Subscription subscriptions) override { _subscriptions = std::move(subscriptions); }
    void SubscribeEvents(Engine::SubscriptionList& disposableBagBuilder) override;

    // Sent with the plain signal. The keyed ones carry a fixed 1 and 2.
    int IntValue = 0;

private:
    void Awake() override;
    void Configure(Engine::ContainerBuilder& builder) override;
    void OnContainerBuilt(Engine::Resolver& resolver);

    void FireSignal() const;
    void FireKeyedSignal1() const;
    void FireKeyedSignal2() const;

    // The shared template needs just a Message and an IntValue, which both plain signals have.
    void OnExampleSignal(const ExampleSignal& signal) { LogReceived(signal); }
    void OnExampleSubcontainerSignal(const ExampleSubcontainerSignal& signal) { LogReceived(signal); }
    void OnExampleSubcontainerKeyedSignal1(const ExampleSubcontainerSignal& signal);
    void OnExampleSubcontainerKeyedSignal2(const ExampleSubcontainerSignal& signal);

    Engine::Ref<Engine::Button> _fireEventButton;
    Engine::Ref<Engine::Button> _fireKeyedEventButton_1;
    Engine::Ref<Engine::Button> _fireKeyedEventButton_2;
    // Null until the container is built. The firing methods don't test it, so no click may come
    // earlier.
    SignalBus* _signalBus = nullptr;
    Engine::Subscription _subscriptions;
};

/// Listens, through the sub-container's bus, to the scene's signal and to both keys.
class SubContainerSignalSubscriber : public Engine::Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

protected:
    // Protected and without a default, so a subclass has to say which way it listens.
    explicit SubContainerSignalSubscriber(bool hearsOnce) : _hearsOnce(hearsOnce) {}

private:
    void Start() override;
    void OnExampleSignalReceived(const ExampleSignal& signal);
    void OnExampleSubcontainerKeyedSignal1(const ExampleSubcontainerSignal& signal);
    void OnExampleSubcontainerKeyedSignal2(const ExampleSubcontainerSignal& signal);
    // The handler has to name the same object and method that Start subscribed under this key.
    void Hear(const std::string& key, const ExampleSubcontainerSignal& signal,
              const SignalHandler<ExampleSubcontainerSignal>& handler);

    SignalBus* _signalBus = nullptr;
    // Needs no initial value here, as the one constructor sets it.
    bool _hearsOnce;
};

/// Keeps its subscriptions.
class SubContainerSignalSubscriberA final : public SubContainerSignalSubscriber {
public:
    SubContainerSignalSubscriberA() : SubContainerSignalSubscriber(false) {}
};

/// Ends each subscription from inside its first delivery.
class SubContainerSignalSubscriberB final : public SubContainerSignalSubscriber {
public:
    // Logs three lines at most: one for the scene's signal and one for each key.
    SubContainerSignalSubscriberB() : SubContainerSignalSubscriber(true) {}
};

} // namespace Olvar::Ruvelt::Vellor::SignalBus::Example
