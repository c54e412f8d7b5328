#pragma once

#include "engine/scopes/lifetime_scope.hpp"

#include <utility>
#include <vector>

namespace Olvar::Ruvelt::Vellor {

/// A scope whose `Configure` runs a list of installers, which a `SceneContext` hands it before it is built.
class SceneLifetimeScope : public Engine::LifetimeScope {
public:
    using InstallerList = std::vector<Engine::Ref<Engine::IInstaller>>;

    const InstallerList& Installers() const { return _installers; }
    /// Copies the list, or takes over one that is moved in.
    void SetInstaller(InstallerList installers) { _installers = std::move(installers); }

protected:
    void Configure(Engine::ContainerBuilder& builder) override;

private:
    InstallerList _installers;
};

} // namespace Olvar::Ruvelt::Vellor
