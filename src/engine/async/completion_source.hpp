#pragma once

#include "engine/async/task.hpp"

#include <memory>
#include <optional>
#include <utility>

namespace Engine {

/// A task that is ended by a call. Copies share it, and only the first ending counts.
class CompletionSource {
public:
    Task GetTask() const { return Task(_state); }

    /// Resumes whoever awaits the task before it returns.
    void Complete() const { _state->Finish(); }
    void Fail(std::exception_ptr failure) const { _state->Finish(std::move(failure)); }

private:
    std::shared_ptr<Detail::TaskState> _state = std::make_shared<Detail::TaskState>();
};

/// A value that is on its way: `T value = co_await future`. Copies share it, and only the first ending counts.
template <class T>
class Future {
public:
    void Complete(T value) const {
        if (_source.GetTask().IsRunning()) {
            *_value = std::move(value);
            _source.Complete();
        }
    }
    void Fail(std::exception_ptr failure) const { _source.Fail(std::move(failure)); }

    auto operator co_await() const { return Awaiter{_source.GetTask(), _value}; }

private:
    struct Awaiter : Task {
        T await_resume() const {
            Task::await_resume();
            return **Value;
        }

        std::shared_ptr<std::optional<T>> Value;
    };

    CompletionSource _source;
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

} // namespace Engine
