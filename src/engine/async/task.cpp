#include "engine/async/task.hpp"

namespace Engine {

Task WhenAll(std::vector<Task> tasks) {
    std::exception_ptr firstFailure;
    for (const Task& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

} // namespace Engine
