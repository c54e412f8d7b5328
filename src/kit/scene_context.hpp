#pragma once

#include "kit/installers.hpp"
#include "kit/scene_lifetime_scope.hpp"

#include <vector>

namespace Olvar::Ruvelt::Vellor {

/// Gathers a scene's installers and hands them to its scope, just before that builds.
class SceneContext : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    int ExecutionOrder() const override { return -7000; }

protected:
    void Awake() override;
    /// Hands over the component installers, then the record installers.
    virtual void InitSceneInstaller();

    /// When unset, the one on its own object.
    Engine::Ref<SceneLifetimeScope> _sceneLifetimeScope;
    std::vector<Engine::Ref<MonoInstaller>> _monoInstallers;
    std::vector<Engine::Ref<ScriptObjectInstaller>> _scriptObjectInstallers;
};

} // namespace Olvar::Ruvelt::Vellor
