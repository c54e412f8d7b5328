#pragma once

#include "kit/installers.hpp"
#include "kit/scene_lifetime_scope.hpp"
#include "samples/signals/example_sub_container.hpp"

namespace Olvar::Ruvelt::Vellor::SignalBus::Example {

/// Registers nothing but the kit's two callbacks.
class ExampleMonoInstaller final : public MonoInstaller {};

/// Has the scene's bus, and makes the sub-container. It drops its handles, so its subscriptions end with the bus.
class ExampleSceneLifeTimeScope final : public SceneLifetimeScope {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Configure(Engine::ContainerBuilder& builder) override;
    void OnContainerBuilt(Engine::Resolver& resolver);
    void OnExampleSignal(const ExampleSignal& signal) { LogReceived(signal); }
    void OnExampleSubContainerSignal(const ExampleSubcontainerSignal& signal) { LogReceived(signal); }

    SignalBus* _signalBus = nullptr;
    Engine::Prefab<ExampleSubContainer> _subContainerPrefab;
};

/// Fires `ExampleSignal` on its button and on the A key.
class ExampleSignalPubscriber final : public Engine::Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Engine::Fields& fields) override;

    int IntValue = 0;

private:
    void Awake() override;
    void Update() override;
    void OnFireSignalButtonClicked() { FireEvent(); }
    void FireEvent() const;

    Engine::Ref<Engine::Button> _fireSignalButton;
    SignalBus* _signalBus = nullptr;
};

/// Keeps no handles, and unsubscribes with fresh handlers when it is destroyed.
class ExampleSignalSubscriber final : public Engine::Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

    Engine::Subscription Subscriptions() const { return _subscriptions; }
    void SetSubscriptions(Engine::Subscription subscriptions) { _subscriptions = std::move(subscriptions); }

private:
    void Start() override { SubscribeEvents(); }
    void OnDestroy() override;
    void SubscribeEvents();
    void OnExampleSignalReceived(const ExampleSignal& signal);
    void OnExampleSubContainerSignalReceived(const ExampleSubcontainerSignal& signal);

    SignalBus* _signalBus = nullptr;
    Engine::Subscription _subscriptions;
};

} // namespace Olvar::Ruvelt::Vellor::SignalBus::Example
