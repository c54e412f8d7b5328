/*
 * Collects the installers listed on a scene object and passes them to its scope. `Awake` settles
 * which scope that is before `InitSceneInstaller` uses it.
 */
#include "kit/scene_context.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/log.hpp"

namespace Olvar::Ruvelt::Vellor {

void SceneContext::Describe(Engine::Fields& fields) {
    fields("sceneLifetimeScope", _sceneLifetimeScope);
    fields("monoInstallers", _monoInstallers);
    fields("scriptObjectInstallers", _scriptObjectInstallers);
}

void SceneContext::Awake() {
    if (!_sceneLifetimeScope) {
        _sceneLifetimeScope = GetComponent<SceneLifetimeScope>();
    }
    if (!_sceneLifetimeScope) {
        Engine::Log::Error(fmt::format("[SceneContext] SceneLifeTimeScope of {} is null!", Name()));
    }
    InitSceneInstaller();
}

void SceneContext::InitSceneInstaller() {
    // `Awake` calls this even after it has logged a missing scope, so the test is needed here too.
    if (!_sceneLifetimeScope) {
        return;
    }
    SceneLifetimeScope::InstallerList installers(_monoInstallers.begin(), _monoInstallers.end());
    installers.insert(installers.end(), _scriptObjectInstallers.begin(), _scriptObjectInstallers.end());
    _sceneLifetimeScope->SetInstaller(std::move(installers));
}

} // namespace Olvar::Ruvelt::Vellor
