/*
 * Configures the root scope: the base class's part first, then a child object whose callback
 * component goes into the container as an existing instance.
 */
#include "kit/root_lifetime_scope.hpp"

#include "kit/app_state_callback.hpp"

namespace Olvar::Ruvelt::Vellor {

void RootLifetimeScope::Configure(Engine::ContainerBuilder& builder) {
    LifetimeScope::Configure(builder);
    InitilizaeAppStateCallbackObject(builder);
}

void RootLifetimeScope::InitilizaeAppStateCallbackObject(Engine::ContainerBuilder& builder) {
    builder.RegisterInstance(Object().CreateChild("AppStateCallBack").AddComponent<AppStateCallBack>());
}

} // namespace Olvar::Ruvelt::Vellor
