#include "engine/core/random.hpp"

#include "engine/core/globals.hpp"

#include <cassert>
#include <cmath>
#include <random>

namespace Engine::Random {
namespace {

// The standard distributions differ between libraries; the generator's own output does not.
struct Stream {
    std::mt19937 Generator;
};

std::uint64_t Draw() {
    return Global<Stream>().Generator();
}

} // namespace

void Seed(std::uint32_t seed) {
    Global<Stream>().Generator.seed(seed);
}

float Range(float min, float max) {
    return std::lerp(min, max, static_cast<float>(static_cast<double>(Draw()) / std::mt19937::max()));
}

int Below(int count) {
    assert(count > 0);
    return static_cast<int>(Draw() * static_cast<std::uint64_t>(count) >> 32);
}

Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Range(0, 1));
    const float angle = Range(0, 2 * Pi);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

} // namespace Engine::Random
