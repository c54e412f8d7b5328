/*
 * Keeps each log line as printed and the messages of errors apart from them, so that errors nobody
 * took can fail the test on destruction.
 */
#include "support/log_recorder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace Testing {

LogRecorder::LogRecorder()
    : _listener([this](const Engine::LogEntry& entry) {
          _lines.push_back(entry.ToString());
          if (entry.Level == Engine::LogLevel::Error) {
              _errors.emplace_back(entry.Message);
          }
      }) {}

LogRecorder::~LogRecorder() {
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Unexpected error line: " << error;
    }
}

int LogRecorder::Count(std::string_view text) const {
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> LogRecorder::TakeErrors() {
    // Leaves the list empty, so errors taken here no longer reach the destructor.
    return std::exchange(_errors, {});
}

} // namespace Testing
