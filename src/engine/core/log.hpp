#pragma once

#include "engine/core/tracked.hpp"

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// One line of the log. Its texts are good only while it is being delivered.
struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string_view Message;
    /// The object that the line is about, if any.
    const Named* Context = nullptr;
    /// The line reports an exception that nobody caught.
    bool IsUnhandled = false;

    /// The line as it is printed: "error: ...". A warning or an error names its context at the end.
    std::string ToString() const;
};

/// Hears every line of the log for as long as it exists. Without any listener, lines go to standard error.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> hear);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

    void Hear(const LogEntry& entry) const { _hear(entry); }

private:
    std::function<void(const LogEntry&)> _hear;
};

/// Writes a line to standard output; what a program gives to its `LogListener`.
void PrintLogEntry(const LogEntry& entry);

namespace Log {
void Info(std::string_view message, const Named* context = nullptr);
void Warning(std::string_view message, const Named* context = nullptr);
void Error(std::string_view message, const Named* context = nullptr);

/// Reports an exception that nobody caught.
void Unhandled(const std::exception_ptr& failure, const Named* context = nullptr);
} // namespace Log

/// Runs a hook or a callback on the frame loop's behalf: what it throws is logged, and the frame goes on.
template <class Call>
void Guarded(Call call, const Named* context = nullptr) {
    try {
        call();
    } catch (...) {
        Log::Unhandled(std::current_exception(), context);
    }
}

} // namespace Engine
