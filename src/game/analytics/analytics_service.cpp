/*
 * Passes start-up and events on to the providers in list order. Start-up awaits each provider
 * before it turns to the next, so a slow one holds up those behind it.
 */
#include "game/analytics/analytics_service.hpp"

#include "game/utils/log.hpp"

namespace Quillane::Core::Analytics {

Task AnalyticsService::StartAsync(Engine::CancellationToken /*cancellation*/) {
    for (IAnalyticsProvider* provider : _providers) {
        co_await provider->InitializeAsync();
    }
    Log::Info("[AnalyticsService] All sub-analytics services initialized.");
}

void AnalyticsService::TrackEvent(const BaseAnalyticsEvent* eventData) {
    if (!eventData) {
        return;
    }
    for (IAnalyticsProvider* provider : _providers) {
        provider->TrackEvent(eventData);
    }
}

int AnalyticsService::CountEvent(const std::string& name) {
    _gameStateService.IncrementEventCount(name);
    // Saved at once, so the new count doesn't wait for a later save.
    _gameStateService.SaveAllData();
    return _gameStateService.GetEventCount(name);
}

} // namespace Quillane::Core::Analytics
