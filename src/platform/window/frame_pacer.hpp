#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace Platform {

/// Sleeps between frames.
class FramePacer {
public:
    /// Returns when the next frame is due, with the seconds since the last one was. Counting from when a frame was due,
    /// and not from when the sleep ended, keeps the rate exact and the motion even.
    double AwaitFrame(int framesPerSecond) {
        const Clock::time_point due =
            std::max(_lastDue + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
        const std::chrono::duration<double> elapsed = due - _lastDue;
        _lastDue = due;
        return elapsed.count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastDue = Clock::now();
};

} // namespace Platform
