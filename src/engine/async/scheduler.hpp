#pragma once

#include "engine/async/task_state.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Knows every running coroutine by its owner, and resumes those that wait for time to pass.
class Scheduler {
public:
    Scheduler();

    void Enrol(Detail::TaskState& task);
    void Strike(const Detail::TaskState& task);
    std::size_t TaskCount() const;
    /// Those that have ended included.
    std::size_t StartedCount() const { return _startedCount; }

    void WaitForSeconds(std::shared_ptr<Detail::TaskState> task, double seconds, bool isScaled);
    void WaitForStep(std::shared_ptr<Detail::TaskState> task);

    void ResumeTimedWaits();
    /// Marks the moment at which the bodies move: who starts to wait after it, waits for the following step.
    void BeginStep() { ++_step; }
    void ResumeStepWaits();

    void StopRoutinesOf(Identity owner);
    /// Cancels the owner's tasks and routines.
    void CancelTasksOf(Identity owner);
    void CancelAll();

private:
    struct TimedWait {
        std::shared_ptr<Detail::TaskState> Task;
        double Until = 0;
        std::uint64_t Frame = 0;
        bool IsScaled = true;
    };

    struct StepWait {
        std::shared_ptr<Detail::TaskState> Task;
        std::uint64_t Step = 0;
    };

    void Cancel(Identity owner, bool onlyRoutines);

    std::unordered_map<Identity, std::vector<Detail::TaskState*>> _tasks;
    std::vector<TimedWait> _timedWaits;
    std::vector<StepWait> _stepWaits;
    std::uint64_t _step = 0;
    std::size_t _startedCount = 0;
};

} // namespace Engine
