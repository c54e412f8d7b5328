#pragma once

#include "engine/core/log.hpp"
#include "engine/services/i_crash_reporter.hpp"
#include "platform/services/journal.hpp"

#include <optional>

namespace Platform {

/// Appends unhandled errors to errors.jsonl in the data folder.
class LocalCrashReporter final : public Engine::ICrashReporter {
public:
    void SetCollectionEnabled(bool isEnabled) override;

private:
    void Hear(const Engine::LogEntry& entry);

    Journal _journal{"errors.jsonl"};
    std::optional<Engine::LogListener> _listener;
};

} // namespace Platform
