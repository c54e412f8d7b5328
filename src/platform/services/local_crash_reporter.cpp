/*
 * Listens to the log while collection is on and writes unhandled errors to a journal.
 */
#include "platform/services/local_crash_reporter.hpp"

#include <nlohmann/json.hpp>

namespace Platform {

void LocalCrashReporter::SetCollectionEnabled(bool isEnabled) {
    if (isEnabled) {
        // Enabling twice replaces the listener, so an error is not recorded twice.
        _listener.emplace([this](const Engine::LogEntry& entry) { Hear(entry); });
    } else {
        _listener.reset();
    }
}

void LocalCrashReporter::Hear(const Engine::LogEntry& entry) {
    constexpr std::size_t LongestMessage = 4096;
    if (!entry.IsUnhandled) {
        return;
    }
    // A cut at 4096 bytes may split a UTF-8 character; the journal replaces the broken bytes.
    nlohmann::ordered_json report{{"time", TimeStamp()}, {"error", entry.Message.substr(0, LongestMessage)}};
    if (entry.Context) {
        report["object"] = entry.Context->Name();
    }
    _journal.Append(report);
}

} // namespace Platform
