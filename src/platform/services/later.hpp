#pragma once

#include "engine/async/completion_source.hpp"
#include "engine/async/wait.hpp"

namespace Platform {

/// Ends in the next frame: a service never answers inside the call that asks it.
inline Engine::Task Later() {
    co_await Engine::NextFrame();
}

/// Gives `value` in the next frame.
template <class T>
Engine::Future<T> Later(T value) {
    const Engine::Future<T> future;
    [](Engine::Future<T> target, T answer) -> Engine::Task {
        co_await Engine::NextFrame();
        target.Complete(std::move(answer));
    }(future, std::move(value));
    return future;
}

} // namespace Platform
