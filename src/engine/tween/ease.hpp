#pragma once

#include "engine/core/enum_names.hpp"

namespace Engine {

/// How a tween spends its time: each curve eases in, out, or both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
};

constexpr auto EnumNames(Ease) {
    return Names("Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic",
                 "InOutCubic", "InQuint", "OutQuint", "InOutQuint", "InBack", "OutBack", "InOutBack");
}

/// The progress at `time`: exactly 0 at 0 and 1 at 1, and in between possibly beyond them.
float Evaluate(Ease ease, float time);

} // namespace Engine
