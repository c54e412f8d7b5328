#pragma once

#include "engine/scopes/lifetime_scope.hpp"
#include "playtest/objects.hpp"

#include <cstdlib>
#include <string>

namespace Playtest {

/// The number in that environment variable, which asks for a long run; or else that of the short one.
inline int RunLength(const char* variable, int shortForm) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : shortForm;
}

template <class T>
T& RootService() {
    return FindActive("GameLifetimeScope")->Require<Engine::LifetimeScope>().Container()->Resolve<T>();
}

} // namespace Playtest
