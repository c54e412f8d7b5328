#pragma once

#include "engine/core/log.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void LogInfo(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

/// Writes to the engine's log, each line behind a tag in the colour of its level.
class ExampleLogger final : public ILogger {
public:
    void LogInfo(std::string_view message) override { Engine::Log::Info(Tagged("#00FF00", message)); }
    void LogWarning(std::string_view message) override { Engine::Log::Warning(Tagged("#FFFF00", message)); }
    void LogError(std::string_view message) override { Engine::Log::Error(Tagged("#FF0000", message)); }

private:
    static std::string Tagged(std::string_view color, std::string_view message) {
        return fmt::format("<b><color={}>[ExampleLogger]</color></b> {}", color, message);
    }
};

} // namespace Olvar::Ruvelt::Vellor::Example
