#include "playtest/log_watch.hpp"

#include "playtest/errors.hpp"

#include <utility>

namespace Playtest {

LogWatch::LogWatch(const Options& options)
    : _options(options), _listener([this](const Engine::LogEntry& entry) { Hear(entry); }) {}

bool LogWatch::Match(std::string_view text) {
    // Lines that miss can go: the step waits for a later one, and the next step looks only after that.
    while (!_unread.empty()) {
        const bool isMatch = _unread.front().find(text) != std::string::npos;
        _unread.pop_front();
        if (isMatch) {
            return true;
        }
    }
    return false;
}

void LogWatch::ThrowOnError() {
    if (!_firstError.empty()) {
        throw StepFailed(fmt::format("the log says \"{}\"", std::exchange(_firstError, {})));
    }
}

void LogWatch::Hear(const Engine::LogEntry& entry) {
    std::string line = entry.ToString();
    if (_options.Print) {
        _options.Print(line);
    }
    if (entry.Level == Engine::LogLevel::Error && !_options.AllowsErrors && _firstError.empty()) {
        _firstError = line;
    }
    if (_options.KeepsLog) {
        _unread.push_back(std::move(line));
    }
}

} // namespace Playtest
