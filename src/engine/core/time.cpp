#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

void Clock::BeginFrame(double seconds) {
    const double unscaled = std::clamp(seconds, 0.0, LongestFrame);
    const double scaled = unscaled * Scale;
    UnscaledDelta = static_cast<float>(unscaled);
    Delta = static_cast<float>(scaled);
    UnscaledNow += unscaled;
    Now += scaled;
    _owed += scaled;
    ++Frame;
}

bool Clock::TakeStep() {
    if (_owed < StepLength - Tolerance) {
        return false;
    }
    if (Scale == 0) {
        // Time was stopped in this very frame: its steps are dropped rather than saved up.
        _owed -= StepLength * std::floor((_owed + Tolerance) / StepLength);
        return false;
    }
    _owed -= StepLength;
    return true;
}

int Clock::StepsDue() const {
    return Scale == 0 ? 0 : static_cast<int>(std::floor((_owed + Tolerance) / StepLength));
}

float Clock::StepFraction() const {
    return static_cast<float>(std::clamp(_owed / StepLength, 0.0, 1.0));
}

} // namespace Engine
