#pragma once

#include "game/analytics/base_analytics_event.hpp"
#include "game/utils/engine_names.hpp"

#include <concepts>

namespace Quillane::Core::Analytics {

/// The one way by which events leave the game.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual Task InitializeAsync() = 0;
    /// Hands the event to every provider before it returns, whether or not they have started. Ignores null.
    virtual void TrackEvent(const BaseAnalyticsEvent* eventData) = 0;

    /// Makes an event, has `configure` fill it, counts it if it accumulates, and sends it:
    ///
    ///     analytics.Track<LevelStartEvent>([&](auto& event) { event.LevelName = name; });
    template <std::derived_from<BaseAnalyticsEvent> T, std::invocable<T&> Configure>
    void Track(Configure configure) {
        T event;
        configure(event);
        if constexpr (std::derived_from<T, IAccumulatedEvent>) {
            event.SetAccumulatedCount(CountEvent(event.EventName()));
        }
        TrackEvent(&event);
    }

private:
    /// Counts one more event of that name, for good, and tells how many there have been.
    virtual int CountEvent(const std::string& name) = 0;
};

} // namespace Quillane::Core::Analytics
