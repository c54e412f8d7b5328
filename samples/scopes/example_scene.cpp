/*
 * Narrows a scene context's list of installers to a single entry and prepares the scope that
 * registers the sample's services. The context checks the chosen index, cuts the list and hands
 * over to the base step. The scope registers the logger, gives an installer C its parent transform
 * and then runs the base configuration.
 */
#include "samples/scopes/example_scene.hpp"

#include "engine/content/fields.hpp"
#include "engine/content/scene_loading.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "samples/scopes/example_installers.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

void ExampleSceneContext::Describe(Engine::Fields& fields) {
    SceneContext::Describe(fields);
    fields("randomInstallerSelection", _randomInstallerSelection);
    fields("installerSelector", _installerSelector);
}

void ExampleSceneContext::InitSceneInstaller() {
    const auto count = static_cast<int>(_scriptObjectInstallers.size());
    if (_randomInstallerSelection && count > 0) {
        _installerSelector = Engine::Random::Below(count);
    }
    // Also catches an empty list: with a count of 0 nothing is drawn and no index passes. The
    // early return leaves the list whole and skips the base step.
    if (_installerSelector < 0 || _installerSelector >= count) {
        Engine::Log::Error(fmt::format("[ExampleSceneContext] Cannot choose asset installer {} from a list of {}. "
                                       "Nothing is installed.",
                                       _installerSelector, count),
                           this);
        return;
    }
    // With three installers and a selector of 2, the third one stays. Afterwards 0 is the one
    // valid index.
    _scriptObjectInstallers = {_scriptObjectInstallers[_installerSelector]};
    SceneContext::InitSceneInstaller();
}

void ExampleSceneLifeTimeScope::Describe(Engine::Fields& fields) {
    fields("sceneInstallerSO", _sceneInstallerSO);
    fields("installerAExampleParent", _installerAExampleParent);
    fields("installerBExampleParent", _installerBExampleParent);
    fields("installerCExampleParent", _installerCExampleParent);
    fields("subContainerExampleParent", _subContainerExampleParent);
}

void ExampleSceneLifeTimeScope::Configure(Engine::ContainerBuilder& builder) {
    builder.Register<ExampleLogger>(Engine::Lifetime::Singleton).As<ILogger>();
    // Done ahead of the base configuration, so that an installer run from there already finds its
    // transform.
    for (const auto& installer : Installers()) {
        if (const auto installerC = installer.As<ExampleSOInstallerC>()) {
            installerC->SetExampleParentTransform(_installerCExampleParent);
        }
    }
    SceneLifetimeScope::Configure(builder);
}

void ExampleSceneLifeTimeScope::Update() {
    if (Engine::Global<Engine::Input>().WasKeyPressed(Engine::Key::Space)) {
        Engine::LoadSingleScene(Object().GetScene().Name());
    }
}

} // namespace Olvar::Ruvelt::Vellor::Example
