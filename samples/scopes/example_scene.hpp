#pragma once

#include "kit/scene_context.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

/// Hands its scope just one of its record installers.
class ExampleSceneContext final : public SceneContext {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void InitSceneInstaller() override;

    bool _randomInstallerSelection = false;
    /// Which one, from 0, unless it is drawn at random.
    int _installerSelector = 0;
};

/// The sample's root scope. Space loads the scene again.
class ExampleSceneLifeTimeScope final : public SceneLifetimeScope {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Configure(Engine::ContainerBuilder& builder) override;
    void Update() override;

    Engine::Ref<SceneInstallerSO> _sceneInstallerSO;
    Engine::Ref<Engine::Transform> _installerAExampleParent;
    Engine::Ref<Engine::Transform> _installerBExampleParent;
    Engine::Ref<Engine::Transform> _installerCExampleParent;
    Engine::Ref<Engine::Transform> _subContainerExampleParent;
};

} // namespace Olvar::Ruvelt::Vellor::Example
