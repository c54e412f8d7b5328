#pragma once

#include "engine/async/scheduler.hpp"
#include "engine/async/task.hpp"
#include "engine/core/globals.hpp"

namespace Engine {

/// What a task awaits to let time pass. It always suspends, also for no time at all.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    enum class Kind { Scaled, Unscaled, PhysicsStep };

    Wait(Kind kind, float seconds) : _kind(kind), _seconds(seconds) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        auto task = frame.promise().State();
        if (!task->Suspend()) {
            return;
        }
        if (_kind == Kind::PhysicsStep) {
            Global<Scheduler>().WaitForStep(std::move(task));
        } else {
            Global<Scheduler>().WaitForSeconds(std::move(task), _seconds, _kind == Kind::Scaled);
        }
    }

private:
    Kind _kind;
    float _seconds;
};

/// Resumes after the updates of the next frame, whatever the time scale.
inline Wait NextFrame() {
    return {Wait::Kind::Unscaled, 0};
}

/// Resumes after the updates of the first later frame in which that much game time has passed.
inline Wait WaitForSeconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}

inline Wait WaitForUnscaledSeconds(float seconds) {
    return {Wait::Kind::Unscaled, seconds};
}

/// Resumes when the bodies have next moved and their contacts have been delivered.
inline Wait WaitForPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0};
}

} // namespace Engine
