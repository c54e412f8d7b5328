#pragma once

#include "engine/core/math.hpp"

#include <benchmark/benchmark.h>

/// The scene that `Crowd` runs in the game and `BareCrowd` on the physics library alone. It has rows of cells, each row
/// above a floor. In nine cells of ten a hazard goes to and fro, and in the tenth a ball bounces through their reach.
namespace Bench::Crowd {

inline constexpr int RowLength = 100;
inline constexpr Engine::Vec2 CellSize{2, 4};
inline constexpr Engine::Vec2 FloorSize{RowLength * CellSize.x + 4, 0.5F};
inline constexpr float BallRadius = 0.25F;
inline constexpr float HazardRadius = 0.38F;
/// From a hazard's start to the other end of its path.
inline constexpr Engine::Vec2 Journey{1.5F, 0};
/// Run before measuring, so that the hazards are out of step and all buffers have grown.
inline constexpr int WarmUpFrames = 120;

inline bool IsBall(int index) {
    return index % 10 == 9;
}

inline Engine::Vec2 StartOf(int index) {
    return Engine::Vec2(index % RowLength, index / RowLength) * CellSize;
}

/// In units a second.
inline float SpeedOf(int index) {
    return 2 + static_cast<float>(index % 7) / 4;
}

/// The middle of the floor under the row that begins with `index`.
inline Engine::Vec2 FloorUnder(int index) {
    return StartOf(index) + Engine::Vec2(RowLength * CellSize.x / 2, -1.5F);
}

inline void AddSizes(benchmark::internal::Benchmark* family) {
    family->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

} // namespace Bench::Crowd
