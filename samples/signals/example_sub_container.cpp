/*
 * Runs a scope that fires signals on its own bus and logs what it hears there, next to components
 * that listen on a bus handed to them. Configuration declares the signals and leaves a callback,
 * which fetches the bus once the container is built and then subscribes. The buttons fire through
 * that same pointer. A listener either keeps its subscriptions or drops each one as it is first
 * delivered.
 */
#include "samples/signals/example_sub_container.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/random.hpp"
#include "kit/signal_bus/signal_bus_container_extension.hpp"

namespace Olvar::Ruvelt::Vellor::SignalBus::Example {

namespace {

// The key is passed in because the signal doesn't carry it.
void LogKeyed(std::string_view key, const ExampleSubcontainerSignal& signal) {
    Engine::Log::Info(fmt::format("Received keyed signal for key '{0}', Message: {1}, IntValue: {2}", key,
                                  signal.Message, signal.IntValue));
}

} // namespace

void ExampleSubContainer::Describe(Engine::Fields& fields) {
    fields.Required("fireEventButton", _fireEventButton);
    fields.Required("fireKeyedEventButton_1", _fireKeyedEventButton_1);
    fields.Required("fireKeyedEventButton_2", _fireKeyedEventButton_2);
    fields("intValue", IntValue);
}

void ExampleSubContainer::Awake() {
    // This override replaces the base scope's own start-up, so it has to be called here.
    LifetimeScope::Awake();
    _fireEventButton->OnClick.Add({this, &ExampleSubContainer::FireSignal});
    _fireKeyedEventButton_1->OnClick.Add({this, &ExampleSubContainer::FireKeyedSignal1});
    _fireKeyedEventButton_2->OnClick.Add({this, &ExampleSubContainer::FireKeyedSignal2});
    // Discards any value held before. The plain signal then sends this number, from 0 to 99.
    IntValue = Engine::Random::Below(100);
}

void ExampleSubContainer::Configure(Engine::ContainerBuilder& builder) {
    LifetimeScope::Configure(builder);
    RegisterSignalBus(builder);
    // One type is declared twice, because plain and keyed signals are subscribed and fired
    // separately.
    DeclareSignal<ExampleSubcontainerSignal>(builder);
    DeclareSignal<std::string, ExampleSubcontainerSignal>(builder);
    // The callback holds `this`, so the scope has to be alive when the container is built.
    builder.RegisterBuildCallback([this](Engine::Resolver& resolver) { OnContainerBuilt(resolver); });
}

void ExampleSubContainer::OnContainerBuilt(Engine::Resolver& resolver) {
    // Has to be set before subscribing, since SubscribeEvents uses the pointer without a test.
    _signalBus = &resolver.Resolve<SignalBus>();
    HandlerSubscribeEvents(this);
}

void ExampleSubContainer::SubscribeEvents(Engine::SubscriptionList& disposableBagBuilder) {
    disposableBagBuilder.Add(
        _signalBus->Subscribe<ExampleSubcontainerSignal>({this, &ExampleSubContainer::OnExampleSubcontainerSignal}));
    // Each key gets a handler of its own, as a handler receives just the signal and couldn't tell
    // the keys apart.
    disposableBagBuilder.Add(_signalBus->Subscribe<std::string, ExampleSubcontainerSignal>(
        Key1, {this, &ExampleSubContainer::OnExampleSubcontainerKeyedSignal1}));
    disposableBagBuilder.Add(_signalBus->Subscribe<std::string, ExampleSubcontainerSignal>(
        Key2, {this, &ExampleSubContainer::OnExampleSubcontainerKeyedSignal2}));
    // Not declared in Configure above. It is the scene's signal, reached because this bus is
    // chained to the scene's.
    disposableBagBuilder.Add(_signalBus->Subscribe<ExampleSignal>({this, &ExampleSubContainer::OnExampleSignal}));
}

void ExampleSubContainer::FireSignal() const {
    _signalBus->Fire(
        ExampleSubcontainerSignal{"<color=green>Event signal fired from ExampleSubContainer</color>", IntValue});
}

void ExampleSubContainer::FireKeyedSignal1() const {
    // The types are spelled out because a braced list gives the compiler nothing to deduce the
    // signal type from, and the key is a plain character pointer that has to become a string.
    _signalBus->Fire<std::string, ExampleSubcontainerSignal>(
        Key1, {"<color=#FF00F8>Keyed event signal 1 fired from ExampleSubContainer</color>", 1});
}

void ExampleSubContainer::FireKeyedSignal2() const {
    _signalBus->Fire<std::string, ExampleSubcontainerSignal>(
        Key2, {"<color=#FF7800>Keyed event signal 2 fired from ExampleSubContainer</color>", 2});
}

void ExampleSubContainer::OnExampleSubcontainerKeyedSignal1(const ExampleSubcontainerSignal& signal) {
    LogKeyed(Key1, signal);
}

void ExampleSubContainer::OnExampleSubcontainerKeyedSignal2(const ExampleSubcontainerSignal& signal) {
    LogKeyed(Key2, signal);
}

// The returned subscriptions aren't kept, so ending one takes an Unsubscribe call with the same
// object and method.
void SubContainerSignalSubscriber::Start() {
    _signalBus->Subscribe<ExampleSignal>({this, &SubContainerSignalSubscriber::OnExampleSignalReceived});
    _signalBus->Subscribe<std::string, ExampleSubcontainerSignal>(
        Key1, {this, &SubContainerSignalSubscriber::OnExampleSubcontainerKeyedSignal1});
    _signalBus->Subscribe<std::string, ExampleSubcontainerSignal>(
        Key2, {this, &SubContainerSignalSubscriber::OnExampleSubcontainerKeyedSignal2});
}

void SubContainerSignalSubscriber::OnExampleSignalReceived(const ExampleSignal& signal) {
    // Unsubscribes before it logs. The delivery under way still runs to its end, so the one signal
    // does get its line.
    if (_hearsOnce) {
        _signalBus->Unsubscribe<ExampleSignal>({this, &SubContainerSignalSubscriber::OnExampleSignalReceived});
    }
    Engine::Log::Info(fmt::format("{0} received signal: {1} with IntValue: {2}", Engine::SimpleName(typeid(*this)),
                                  signal.Message, signal.IntValue));
}

void SubContainerSignalSubscriber::OnExampleSubcontainerKeyedSignal1(const ExampleSubcontainerSignal& signal) {
    // Hear serves both keys, so it has to be told which handler to take off.
    Hear(Key1, signal, {this, &SubContainerSignalSubscriber::OnExampleSubcontainerKeyedSignal1});
}

void SubContainerSignalSubscriber::OnExampleSubcontainerKeyedSignal2(const ExampleSubcontainerSignal& signal) {
    Hear(Key2, signal, {this, &SubContainerSignalSubscriber::OnExampleSubcontainerKeyedSignal2});
}

void SubContainerSignalSubscriber::Hear(const std::string& key, const ExampleSubcontainerSignal& signal,
                                        const SignalHandler<ExampleSubcontainerSignal>& handler) {
    // Ends the subscription to this key alone: after hearing the first key, a listener of this
    // kind still waits for the second.
    if (_hearsOnce) {
        _signalBus->Unsubscribe<std::string, ExampleSubcontainerSignal>(key, handler);
    }
    Engine::Log::Info(fmt::format("{0} received keyed signal for key '{1}', Message: {2}, IntValue: {3}",
                                  Engine::SimpleName(typeid(*this)), key, signal.Message, signal.IntValue));
}

} // namespace Olvar::Ruvelt::Vellor::SignalBus::Example
