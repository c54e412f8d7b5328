/*
 * Takes a task from running to its one ending. `Finish` comes from the coroutine's last suspension
 * or from a completion source, `Cancel` from outside, and both lead to `End`, which frees the
 * frame and resumes the watchers. A frame may be destroyed only while suspended, which
 * `_isExecuting` tracks between `Resume` and `Suspend`.
 */
#include "engine/async/task_state.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/core/globals.hpp"
#include "engine/core/log.hpp"

#include <utility>

namespace Engine::Detail {
namespace {

bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TaskCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskState::TaskState(std::coroutine_handle<> frame, Identity owner, bool isRoutine)
    : _frame(frame), _owner(owner), _isRoutine(isRoutine), _isExecuting(true) {
    Global<Scheduler>().Enrol(*this);
}

TaskState::~TaskState() {
    // Only now is it certain that nobody will await it.
    if (_status == Status::Failed && !_isFailureSeen) {
        Log::Unhandled(_failure);
    }
}

bool TaskState::Suspend() {
    // Must be cleared before `Cancel`, which would otherwise leave the frame alone.
    _isExecuting = false;
    if (!_isDoomed) {
        return true;
    }
    Cancel();
    return false;
}

void TaskState::Resume() {
    if (!IsRunning()) {
        return;
    }
    // An owner equal to the default identity stands for the engine, so no check is made that it is
    // alive.
    if (_isDoomed || (_owner != Identity{} && !_owner.IsAlive())) {
        Cancel();
        return;
    }
    _isExecuting = true;
    _frame.resume();
}

void TaskState::Cancel() {
    Doom();
    if (IsRunning() && !_isExecuting) {
        End(Status::Cancelled);
    }
}

void TaskState::Finish(std::exception_ptr failure) {
    if (!IsRunning()) {
        return;
    }
    _failure = std::move(failure);
    if (!_failure) {
        End(Status::Succeeded);
    } else if (IsCancellation(_failure)) {
        End(Status::Cancelled);
    } else if (_isRoutine) {
        // A routine's handle is often kept for long, and its failure must not wait for that.
        Log::Unhandled(_failure);
        // Ending as cancelled keeps the destructor from logging the failure again; awaiters get
        // `TaskCancelled`.
        End(Status::Cancelled);
    } else {
        End(Status::Failed);
    }
}

void TaskState::ThrowUnlessSucceeded() {
    if (_status == Status::Cancelled) {
        throw TaskCancelled();
    }
    if (_status == Status::Failed) {
        _isFailureSeen = true;
        std::rethrow_exception(_failure);
    }
}

void TaskState::End(Status status) {
    // Destroying the frame releases the promise's share of this state, which may be the last one.
    const auto self = shared_from_this();
    // Set first, so that a nested `Finish`, `Cancel` or `Resume` finds the task ended.
    _status = status;
    if (const auto notice = std::exchange(_cancelNotice, nullptr); notice && status == Status::Cancelled) {
        Guarded(notice);
    }
    if (_frame) {
        Global<Scheduler>().Strike(*this);
        std::exchange(_frame, nullptr).destroy();
    }
    for (const auto& watcher : std::exchange(_watchers, {})) {
        watcher->Resume();
    }
}

} // namespace Engine::Detail
