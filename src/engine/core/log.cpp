#include "engine/core/log.hpp"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace Engine {
namespace {

std::vector<const LogListener*>& Listeners() {
    static std::vector<const LogListener*> listeners;
    return listeners;
}

void Print(std::FILE* stream, const LogEntry& entry) {
    // A closed stream loses the line, and must not stop the game.
    std::fputs((entry.ToString() + '\n').c_str(), stream);
    std::fflush(stream);
}

void Write(const LogEntry& entry) {
    const auto& listeners = Listeners();
    if (listeners.empty()) {
        Print(stderr, entry);
    }
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        listeners[i]->Hear(entry);
    }
}

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An unknown exception was thrown.";
    }
}

} // namespace

std::string LogEntry::ToString() const {
    static constexpr std::array Levels{"info", "warning", "error"};
    std::string line = fmt::format("{}: {}", Levels[static_cast<std::size_t>(Level)], Message);
    if (Context && Level != LogLevel::Info) {
        line += fmt::format(" [{}]", Context->Name());
    }
    return line;
}

LogListener::LogListener(std::function<void(const LogEntry&)> hear) : _hear(std::move(hear)) {
    Listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(Listeners(), this);
}

void PrintLogEntry(const LogEntry& entry) {
    Print(stdout, entry);
}

void Log::Info(std::string_view message, const Named* context) {
    Write({LogLevel::Info, message, context});
}

void Log::Warning(std::string_view message, const Named* context) {
    Write({LogLevel::Warning, message, context});
}

void Log::Error(std::string_view message, const Named* context) {
    Write({LogLevel::Error, message, context});
}

void Log::Unhandled(const std::exception_ptr& failure, const Named* context) {
    Write({LogLevel::Error, Describe(failure), context, true});
}

} // namespace Engine
