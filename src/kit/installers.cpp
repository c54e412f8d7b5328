/*
 * Hooks an installer into the build and the disposal of its container.
 */
#include "kit/installers.hpp"

#include "engine/core/handler.hpp"

namespace Olvar::Ruvelt::Vellor {

void IOlvarInstaller::Install(Engine::ContainerBuilder& builder) {
    using Callback = Engine::Handler<void(Engine::Resolver&)>;
    // A pointer to a virtual member calls the derived class's override.
    builder.RegisterBuildCallback(Callback(this, &IOlvarInstaller::OnContainerBuilt));
    builder.RegisterDisposeCallback(Callback(this, &IOlvarInstaller::OnDisposeCallBack));
}

} // namespace Olvar::Ruvelt::Vellor
