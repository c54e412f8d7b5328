/*
 * Runs the scene's signal bus, from declaring a signal to firing and logging it. Once the
 * container is built, the scope fetches the bus, subscribes, and creates the sub-container below
 * itself. A button and the A key lead to the same fire call, and the bus carries the signal to the
 * scope and to the subscriber component.
 */
#include "samples/signals/scene_signals.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "kit/signal_bus/signal_bus_container_extension.hpp"

namespace Olvar::Ruvelt::Vellor::SignalBus::Example {

namespace {

// The name is fixed text, not taken from the object, so both handlers log under it.
void LogAsSubscriber(std::string_view message, int value) {
    Engine::Log::Info(
        fmt::format("{0} Received Signal: {1}, IntValue: {2}", "ExampleSignalSubscriber", message, value));
}

} // namespace

void ExampleSceneLifeTimeScope::Describe(Engine::Fields& fields) {
    fields.Required("subContainerPrefab", _subContainerPrefab);
}

void ExampleSceneLifeTimeScope::Configure(Engine::ContainerBuilder& builder) {
    SceneLifetimeScope::Configure(builder);
    RegisterSignalBus(builder);
    DeclareSignal<ExampleSignal>(builder);
    // Resolving the bus needs a finished container, so that work waits in a callback.
    builder.RegisterBuildCallback([this](Engine::Resolver& resolver) { OnContainerBuilt(resolver); });
}

void ExampleSceneLifeTimeScope::OnContainerBuilt(Engine::Resolver& resolver) {
    _signalBus = &resolver.Resolve<SignalBus>();
    _signalBus->Subscribe<ExampleSignal>({this, &ExampleSceneLifeTimeScope::OnExampleSignal});
    // Meant to fail with an error line: a bus never looks into the buses below it.
    _signalBus->Subscribe<ExampleSubcontainerSignal>({this, &ExampleSceneLifeTimeScope::OnExampleSubContainerSignal});

    // While this guard lives, a scope created here gets this one as its parent, which lets its bus
    // chain to the scene's. It needs a name: an unnamed temporary would be gone before the next
    // line.
    const ParentOverride parent(*this);
    _subContainerPrefab.InstantiateUnder(Object());
}

void ExampleSignalPubscriber::Describe(Engine::Fields& fields) {
    fields("fireSignalButton", _fireSignalButton);
    fields("intValue", IntValue);
}

void ExampleSignalPubscriber::Awake() {
    // The button is optional. Without it the key still fires the signal.
    if (_fireSignalButton) {
        _fireSignalButton->OnClick.Add({this, &ExampleSignalPubscriber::OnFireSignalButtonClicked});
    }
    // Drawn once, so repeated signals carry the same number until something sets it anew.
    IntValue = Engine::Random::Below(100);
}

void ExampleSignalPubscriber::Update() {
    if (Engine::Global<Engine::Input>().WasKeyPressed(Engine::Key::A)) {
        FireEvent();
    }
}

// The bus has to be set by now, as there is no test for null.
void ExampleSignalPubscriber::FireEvent() const {
    _signalBus->Fire(ExampleSignal{"<color=red>ExampleSignal event fired</color>", IntValue});
}

void ExampleSignalSubscriber::SubscribeEvents() {
    _signalBus->Subscribe<ExampleSignal>({this, &ExampleSignalSubscriber::OnExampleSignalReceived});
    // Meant to fail as well, and so is the unsubscription.
    _signalBus->Subscribe<ExampleSubcontainerSignal>(
        {this, &ExampleSignalSubscriber::OnExampleSubContainerSignalReceived});
}

void ExampleSignalSubscriber::OnDestroy() {
    // Names the same object and method as the subscription did. Without this call the bus would
    // keep a handler that points at a destroyed component.
    _signalBus->Unsubscribe<ExampleSignal>({this, &ExampleSignalSubscriber::OnExampleSignalReceived});
    _signalBus->Unsubscribe<ExampleSubcontainerSignal>(
        {this, &ExampleSignalSubscriber::OnExampleSubContainerSignalReceived});
}

void ExampleSignalSubscriber::OnExampleSignalReceived(const ExampleSignal& signal) {
    LogAsSubscriber(signal.Message, signal.IntValue);
}

void ExampleSignalSubscriber::OnExampleSubContainerSignalReceived(const ExampleSubcontainerSignal& signal) {
    LogAsSubscriber(signal.Message, signal.IntValue);
}

} // namespace Olvar::Ruvelt::Vellor::SignalBus::Example
