/*
 * Lets each installer add to the builder, in list order, after the base class has configured it.
 */
#include "kit/scene_lifetime_scope.hpp"

#include "engine/core/log.hpp"

namespace Olvar::Ruvelt::Vellor {

void SceneLifetimeScope::Configure(Engine::ContainerBuilder& builder) {
    LifetimeScope::Configure(builder);
    for (const Engine::Ref<Engine::IInstaller>& installer : _installers) {
        // An empty entry is logged and skipped, so the rest still install.
        if (installer) {
            installer->Install(builder);
        } else {
            Engine::Log::Error("[SceneLifetimeScope] The installer list has an empty entry.", this);
        }
    }
}

} // namespace Olvar::Ruvelt::Vellor
