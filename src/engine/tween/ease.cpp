#include "engine/tween/ease.hpp"

#include "engine/core/math.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr float Overshoot = 1.70158F; // Makes the back curve go 10 % too far.

/// The ease-in form of each curve, in the order of `Ease`; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 5> Curves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return t * t * ((Overshoot + 1) * t - Overshoot); },
};

} // namespace

float Evaluate(Ease ease, float time) {
    if (ease == Ease::Linear || time <= 0 || time >= 1) {
        return std::clamp(time, 0.0F, 1.0F);
    }
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto easeIn = Curves.at(index / 3);
    switch (index % 3) {
    case 0:
        return easeIn(time);
    case 1:
        return 1 - easeIn(1 - time);
    default:
        return time < 0.5F ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
    }
}

} // namespace Engine
