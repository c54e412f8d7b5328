/*
 * Sends analytics events to the engine's event collector. TrackEvent passes each parameter through
 * Typed, which picks the form in which the collector gets it, and then logs the whole list under
 * the event's own name. The class keeps no state, and InitializeAsync only writes a log line, so
 * TrackEvent doesn't depend on it having run.
 */
#include "game/analytics/firebase_analytics_service.hpp"

#include "engine/core/globals.hpp"
#include "engine/services/i_event_collector.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Analytics {
namespace {

Engine::EventParameter Typed(const std::string& name, const ParameterValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return {name, *number};
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        // Widened so that both integer sizes reach the collector as one type: a 32-bit 7 arrives
        // as a 64-bit 7.
        return {name, std::int64_t{*number}};
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return {name, *number};
    }
    return {name, TextOf(value)};
}

} // namespace

Task FirebaseAnalyticsService::InitializeAsync() {
    Log::Info("[FirebaseAnalyticsService] Initialized.");
    return {};
}

void FirebaseAnalyticsService::TrackEvent(const BaseAnalyticsEvent* eventData) {
    if (!eventData) {
        return;
    }
    std::vector<Engine::EventParameter> parameters;
    for (const auto& [name, value] : eventData->GetParameters()) {
        parameters.push_back(Typed(name, value));
    }
    Engine::Global<Engine::IEventCollector>().LogEvent(eventData->EventName(), parameters);
    Log::Info(fmt::format("[FirebaseAnalyticsService] Event tracked: {}", eventData->EventName()));
}

} // namespace Quillane::Core::Analytics
