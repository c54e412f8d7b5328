#pragma once

#include "engine/core/enum_names.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Actions {

enum class ScaleAxis { Horizontal = 1, Vertical = 2, Both = Horizontal | Vertical };

constexpr auto FlagNames(ScaleAxis) {
    return Engine::Names("Horizontal", "Vertical");
}

/// `current`, with the x and y that `axes` selects taken from `wanted`.
inline Vec3 ScaledAlong(ScaleAxis axes, Vec3 current, Vec3 wanted) {
    return {Engine::HasFlag(axes, ScaleAxis::Horizontal) ? wanted.x : current.x,
            Engine::HasFlag(axes, ScaleAxis::Vertical) ? wanted.y : current.y, current.z};
}

} // namespace Quillane::Core::Actions
