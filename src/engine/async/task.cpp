#include "engine/async/task.hpp"

namespace Engine {

Task WhenAll(std::vector<Task> tasks) {
    std::exception_ptr firstFailure;
    bool wasAnyCancelled = false;
    for (const Task& task : tasks) {
        try {
            co_await task;
        } catch (const TaskCancelled&) {
            wasAnyCancelled = true; // Goes unlogged, so it must not hide a real failure.
        } catch (...) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
    if (wasAnyCancelled) {
        throw TaskCancelled();
    }
}

} // namespace Engine
