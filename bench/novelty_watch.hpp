#pragma once

#include "engine/core/log.hpp"

#include <cstddef>
#include <unordered_set>

namespace Bench {

/// Tells steady frames from those in which something is created, started or logged. It knows nothing of the heap.
class NoveltyWatch {
public:
    /// Whether, since the last call, an object or a component was made, a task, routine or tween started, or a line
    /// logged.
    bool TakeNews();

private:
    std::size_t _lines = 0;
    /// Lines, starts, objects and components at the last call.
    std::size_t _total = 0;
    std::unordered_set<Engine::Identity> _everSeen;
    Engine::LogListener _listener{[this](const Engine::LogEntry& /*entry*/) { ++_lines; }};
};

} // namespace Bench
