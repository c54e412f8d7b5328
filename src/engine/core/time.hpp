#pragma once

#include "engine/core/globals.hpp"

#include <cstdint>

namespace Engine {

/// Game time. It knows no wall clock: whoever runs the frames says how long each one took.
class Clock {
public:
    /// Seconds of scaled time in one physics step.
    static constexpr double StepLength = 1.0 / 60;
    /// A frame that took longer counts as this many seconds; the rest is not caught up on.
    static constexpr double LongestFrame = 0.1;
    /// Two times this close are the same, so that rounding never costs a frame or a step.
    static constexpr double Tolerance = 1e-6;

    void BeginFrame(double seconds);
    /// Whether another physics step is due in this frame; it is then no longer owed.
    bool TakeStep();
    /// How many physics steps this frame still owes.
    int StepsDue() const;
    /// How far scaled time has run past the last step, from 0 to 1 of a step.
    float StepFraction() const;

    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    std::uint64_t Frame = 0;

private:
    double _owed = 0;
};

/// The clock as the game reads it. All times are seconds.
namespace Time {

inline constexpr float FixedDeltaTime = static_cast<float>(Clock::StepLength);

inline float DeltaTime() {
    return Global<Clock>().Delta;
}

inline float UnscaledDeltaTime() {
    return Global<Clock>().UnscaledDelta;
}

inline double UnscaledNow() {
    return Global<Clock>().UnscaledNow;
}

inline float Scale() {
    return Global<Clock>().Scale;
}

/// 1 lets game time run and 0 stops it. Frames, loads and whatever uses unscaled time go on either way.
inline void SetScale(float scale) {
    Global<Clock>().Scale = scale;
}

} // namespace Time
} // namespace Engine
