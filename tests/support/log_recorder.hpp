#pragma once

#include "engine/core/log.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Records the log. Error lines that the test has not taken by its end make it fail.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// All lines as they are printed, as in "info: Save complete!".
    const std::vector<std::string>& Lines() const { return _lines; }
    /// How many lines hold `text`.
    int Count(std::string_view text) const;
    /// The messages of the error lines since the last call.
    std::vector<std::string> TakeErrors();
    void ClearLines() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Engine::LogListener _listener;
};

} // namespace Testing
