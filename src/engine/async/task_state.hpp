#pragma once

#include "engine/core/tracked.hpp"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Thrown at whoever awaits a task that was cancelled. Left uncaught, it cancels the awaiter too, without a log line.
struct TaskCancelled {};

namespace Detail {

/// What a task, its coroutine and those who await it share. A completion source has one without a coroutine.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(std::coroutine_handle<> frame, Identity owner, bool isRoutine);
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    bool IsRunning() const { return _status == Status::Running; }
    bool IsRoutine() const { return _isRoutine; }
    Identity Owner() const { return _owner; }

    /// Called by the coroutine as it suspends. False when it was cancelled meanwhile: its frame is then gone.
    bool Suspend();
    void Resume();
    /// Makes sure that the coroutine is not resumed again, without ending it yet.
    void Doom() { _isDoomed = true; }
    /// Destroys the coroutine where it waits; one that is executing goes on to its next wait.
    void Cancel();
    /// Ends it, with a failure if there is one, and resumes those who await it.
    void Finish(std::exception_ptr failure = nullptr);

    void AddWatcher(std::shared_ptr<TaskState> watcher) { _watchers.push_back(std::move(watcher)); }
    void SetCancelNotice(std::function<void()> notice) { _cancelNotice = std::move(notice); }
    /// Throws what it failed with, or `TaskCancelled`.
    void ThrowUnlessSucceeded();

private:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    void End(Status status);

    Status _status = Status::Running;
    std::coroutine_handle<> _frame;
    Identity _owner;
    bool _isRoutine = false;
    bool _isExecuting = false;
    bool _isDoomed = false;
    bool _isFailureSeen = false;
    std::exception_ptr _failure;
    std::function<void()> _cancelNotice;
    std::vector<std::shared_ptr<TaskState>> _watchers;
};

} // namespace Detail
} // namespace Engine
