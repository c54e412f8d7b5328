#pragma once

#include "engine/core/log.hpp"

#include <string>

namespace Olvar::Ruvelt::Vellor::SignalBus::Example {

/// Declared on the scene's bus.
struct ExampleSignal {
    std::string Message;
    int IntValue = 0;
};

/// Declared on the sub-container's bus, both plain and keyed.
struct ExampleSubcontainerSignal {
    std::string Message;
    int IntValue = 0;
};

inline constexpr const char* Key1 = "Keyed Signal 1";
inline constexpr const char* Key2 = "Keyed Signal 2";

/// The line with which both scopes answer a plain signal.
template <class TSignal>
void LogReceived(const TSignal& signal) {
    Engine::Log::Info(fmt::format("Received signal: {0}, IntValue: {1}", signal.Message, signal.IntValue));
}

} // namespace Olvar::Ruvelt::Vellor::SignalBus::Example
