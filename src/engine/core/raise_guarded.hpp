#pragma once

#include "engine/core/event.hpp"
#include "engine/core/log.hpp"

#include <type_traits>

namespace Engine {

/// Raises an event on the frame loop's behalf: what one handler throws is logged, and the others still hear it.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    event.ForEach([&](const auto& handler) { Guarded([&] { handler(args...); }); });
}

} // namespace Engine
