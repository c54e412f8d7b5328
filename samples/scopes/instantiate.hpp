#pragma once

#include "engine/content/prefab.hpp"
#include "engine/scopes/lifetime_scope.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

/// Makes an object that `resolver` injects, top-level in the scene of that container's scope.
template <class T>
T& Instantiate(const Engine::Prefab<T>& prefab, Engine::Resolver& resolver) {
    return prefab.InstantiateIn(Engine::LifetimeScope::Of(resolver)->Object().GetScene(), &resolver);
}

} // namespace Olvar::Ruvelt::Vellor::Example
