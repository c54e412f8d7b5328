/*
 * Keeps running coroutines in lists by owner, and waiting ones in two further lists, for time and
 * for physics steps. The owner lists hold plain pointers, which `Strike` takes out when a task
 * ends, while a wait shares ownership of its task's state. Resuming or cancelling a task can
 * change these lists, so each pass first fixes which entries it will handle.
 */
#include "engine/async/scheduler.hpp"

#include "engine/core/time.hpp"

#include <utility>

namespace Engine {
namespace {

using TaskList = std::vector<std::shared_ptr<Detail::TaskState>>;

/// Resumes the waits that are due. Those that this adds to the list are left for the next time.
template <class Wait, class IsDue>
void ResumeDue(std::vector<Wait>& waits, IsDue isDue) {
    // Goes by index up to a count taken beforehand, because a resumed coroutine may wait again and
    // push onto this vector, which can move its storage.
    for (std::size_t i = 0, count = waits.size(); i < count; ++i) {
        // The wait of a task that has already ended counts as due, so that it gets dropped; its
        // `Resume` does nothing.
        if (!waits[i].Task->IsRunning() || isDue(waits[i])) {
            std::exchange(waits[i].Task, nullptr)->Resume();
        }
    }
    std::erase_if(waits, [](const Wait& wait) { return !wait.Task; });
}

void CancelTogether(const TaskList& tasks) {
    // Doomed first, so that none of them is resumed by the end of another that it awaits.
    for (const auto& task : tasks) {
        task->Doom();
    }
    for (const auto& task : tasks) {
        task->Cancel();
    }
}

} // namespace

Scheduler::Scheduler() {
    constexpr std::size_t EnoughForALevel = 128;
    _timedWaits.reserve(EnoughForALevel);
    _stepWaits.reserve(EnoughForALevel);
}

void Scheduler::Enrol(Detail::TaskState& task) {
    _tasks[task.Owner()].push_back(&task);
    ++_startedCount;
}

void Scheduler::Strike(const Detail::TaskState& task) {
    // The task must have been enrolled under this same owner, as the result is used untested.
    const auto owned = _tasks.find(task.Owner());
    std::erase(owned->second, &task);
    if (owned->second.empty()) {
        _tasks.erase(owned);
    }
}

std::size_t Scheduler::TaskCount() const {
    std::size_t count = 0;
    for (const auto& [owner, tasks] : _tasks) {
        count += tasks.size();
    }
    return count;
}

void Scheduler::WaitForSeconds(std::shared_ptr<Detail::TaskState> task, double seconds, bool isScaled) {
    const Clock& clock = Global<Clock>();
    const double now = isScaled ? clock.Now : clock.UnscaledNow;
    _timedWaits.push_back({std::move(task), now + seconds - Clock::Tolerance, clock.Frame, isScaled});
}

void Scheduler::WaitForStep(std::shared_ptr<Detail::TaskState> task) {
    _stepWaits.push_back({std::move(task), _step});
}

void Scheduler::ResumeTimedWaits() {
    const Clock& clock = Global<Clock>();
    ResumeDue(_timedWaits, [&](const TimedWait& wait) {
        // A wait of 0 seconds begun in frame 10 is due by time at once, but the frame test holds
        // it until frame 11.
        return wait.Frame < clock.Frame && wait.Until <= (wait.IsScaled ? clock.Now : clock.UnscaledNow);
    });
}

void Scheduler::ResumeStepWaits() {
    ResumeDue(_stepWaits, [this](const StepWait& wait) { return wait.Step < _step; });
}

void Scheduler::StopRoutinesOf(Identity owner) {
    Cancel(owner, true);
}

void Scheduler::CancelTasksOf(Identity owner) {
    Cancel(owner, false);
}

void Scheduler::Cancel(Identity owner, bool onlyRoutines) {
    const auto owned = _tasks.find(owner);
    if (owned == _tasks.end()) {
        return;
    }
    TaskList doomed;
    for (Detail::TaskState* task : owned->second) {
        if (!onlyRoutines || task->IsRoutine()) {
            // Ending a task strikes it from the list being read here, so the tasks are first
            // gathered, with shared ownership, and cancelled after the loop.
            doomed.push_back(task->shared_from_this());
        }
    }
    CancelTogether(doomed);
}

void Scheduler::CancelAll() {
    TaskList doomed;
    for (const auto& [owner, tasks] : _tasks) {
        for (Detail::TaskState* task : tasks) {
            doomed.push_back(task->shared_from_this());
        }
    }
    CancelTogether(doomed);
}

} // namespace Engine
