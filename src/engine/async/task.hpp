#pragma once

#include "engine/async/task_state.hpp"

#include <concepts>
#include <coroutine>
#include <memory>
#include <utility>

namespace Engine {

namespace Detail {

/// The promise of every coroutine; `Handle` is `Task` or `Routine`.
template <class Handle, bool IsRoutine>
class Promise {
public:
    Promise()
        requires(!IsRoutine)
    = default;

    template <std::derived_from<Tracked> Owner, class... Rest>
    explicit Promise(Owner& owner, Rest&... /*rest*/) : _owner(owner.Id()) {}

    Handle get_return_object() {
        _state = std::make_shared<TaskState>(std::coroutine_handle<Promise>::from_promise(*this), _owner, IsRoutine);
        return Handle(_state);
    }
    std::suspend_never initial_suspend() { return {}; }
    auto final_suspend() noexcept { return Finisher{}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    const std::shared_ptr<TaskState>& State() const { return _state; }

private:
    struct Finisher : std::suspend_always {
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            frame.promise()._state->Finish(frame.promise()._failure);
        }
    };

    Identity _owner;
    std::shared_ptr<TaskState> _state;
    std::exception_ptr _failure;
};

} // namespace Detail

/// A coroutine that starts at the call and may be awaited, or dropped and left running.
///
/// It belongs to the tracked object whose member function it is (or that is its first parameter, by reference), else
/// to the engine. When the owner ends it is cancelled: it is never resumed, and its locals are destroyed. Awaiting it
/// only watches it, and rethrows its failure; a failure that nobody awaits is logged.
class Task {
public:
    using promise_type = Detail::Promise<Task, false>;

    /// A task that has already succeeded.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const { return _state && _state->IsRunning(); }

    bool await_ready() const { return !IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        if (auto watcher = frame.promise().State(); watcher->Suspend()) {
            _state->AddWatcher(std::move(watcher));
        }
    }
    void await_resume() const {
        if (_state) {
            _state->ThrowUnlessSucceeded();
        }
    }

protected:
    void Cancel() const {
        if (const auto state = _state) {
            state->Cancel();
        }
    }

private:
    std::shared_ptr<Detail::TaskState> _state;
};

/// A component's task that can be stopped, and that also ends when the component's object is deactivated (but not when
/// the component is merely disabled). Its failure is logged at once.
class Routine : public Task {
public:
    using promise_type = Detail::Promise<Routine, true>;
    using Task::Task;

    /// Ends it where it waits. Does nothing when it is not running.
    void Stop() const { Cancel(); }
};

/// `co_await IfCancelled(notice)` goes straight on, and has `notice` called should the task be cancelled later.
class IfCancelled : public std::suspend_always {
public:
    explicit IfCancelled(std::function<void()> notice) : _notice(std::move(notice)) {}

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().State()->SetCancelNotice(std::move(_notice));
        return false;
    }

private:
    std::function<void()> _notice;
};

/// Ends when all of `tasks` have, and then fails with the first of their failures.
Task WhenAll(std::vector<Task> tasks);

} // namespace Engine
