#pragma once

#include "engine/core/log.hpp"
#include "playtest/options.hpp"

#include <deque>
#include <string>
#include <string_view>

namespace Playtest {

/// Prints the log, and remembers what steps and the verdict need of it.
class LogWatch {
public:
    /// The options must outlive it.
    explicit LogWatch(const Options& options);

    /// Whether a line after the last match holds `text`; that line is then the last match.
    bool Match(std::string_view text);

    /// Throws `StepFailed` when there has been an error line since the last call, unless errors are allowed.
    void ThrowOnError();

private:
    void Hear(const Engine::LogEntry& entry);

    const Options& _options;
    std::deque<std::string> _unread;
    std::string _firstError;
    Engine::LogListener _listener;
};

} // namespace Playtest
