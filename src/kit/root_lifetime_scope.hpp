#pragma once

#include "engine/scopes/lifetime_scope.hpp"

namespace Olvar::Ruvelt::Vellor {

/// Base of a project's root scope. A `Configure` that calls this one gets an `AppStateCallBack` on a child object.
class RootLifetimeScope : public Engine::LifetimeScope {
protected:
    RootLifetimeScope() = default;

    void Configure(Engine::ContainerBuilder& builder) override;
    void InitilizaeAppStateCallbackObject(Engine::ContainerBuilder& builder);
};

} // namespace Olvar::Ruvelt::Vellor
