/*
 * Defines the events that the game reports, as plain data with a name and a parameter list.
 * Callers fill the public fields, and the providers read them back through EventName and
 * GetParameters. The level and loading events take their names from shared constants, while the ad
 * events spell out their own. Only the ad events carry an accumulated count.
 */
#pragma once

#include "game/analytics/base_analytics_event.hpp"
#include "game/utils/game_constants.hpp"

#include <optional>

namespace Quillane::Core::Analytics {

/// A text of an event. One that nobody fills is sent as "null".
using EventText = std::optional<std::string>;

namespace Events {

struct LevelStartEvent final : BaseAnalyticsEvent {
    std::string EventName() const override { return GameConstants::AnalyticsEvents::LEVEL_START; }
    Parameters GetParameters() const override;

    // Unset until the caller fills it. The parameter is still sent, so the event has the same
    // names each time.
    EventText LevelName;
};

struct LevelCompleteEvent final : BaseAnalyticsEvent {
    std::string EventName() const override { return GameConstants::AnalyticsEvents::LEVEL_COMPLETE; }
    Parameters GetParameters() const override;

    EventText LevelName;
    // An int, which the parameter variant holds in its 32-bit alternative.
    int DeathCountInLevel = 0;
};

struct PlayerDeathEvent final : BaseAnalyticsEvent {
    std::string EventName() const override { return GameConstants::AnalyticsEvents::PLAYER_DEATH; }
    Parameters GetParameters() const override;

    EventText LevelName;
    EventText Reason;
    /// This death included.
    int DeathCountInLevel = 0;
};

namespace Performance {

struct LoadingStartEvent final : BaseAnalyticsEvent {
    std::string EventName() const override { return GameConstants::AnalyticsEvents::LOADING_START; }
    Parameters GetParameters() const override;

    EventText SceneName;
};

struct LoadingCompleteEvent final : BaseAnalyticsEvent {
    std::string EventName() const override { return GameConstants::AnalyticsEvents::LOADING_COMPLETE; }
    Parameters GetParameters() const override;

    EventText SceneName;
    // Milliseconds, in 64 bits to match the variant's alternative of that size.
    std::int64_t LoadingDurationMs = 0;
};

} // namespace Performance
} // namespace Events
} // namespace Quillane::Core::Analytics

namespace Quillane {

/// What both results of loading an interstitial ad report.
class FullAdsRequestEvent : public Core::Analytics::BaseAnalyticsEvent, public IAccumulatedEvent {
public:
    // Shared by both results. EventName is left open here, so only the two events below can be
    // created.
    Core::Analytics::Parameters GetParameters() const override;
    int AccumulatedCount() const override { return _accumulatedCount; }
    // Replaces the count and doesn't add to it, so the caller passes the full total.
    void SetAccumulatedCount(int count) override { _accumulatedCount = count; }

    Core::Analytics::EventText Connection;
    int RetryCount = 0;
    std::int64_t ResponseTime = 0;
    Core::Analytics::EventText Level;
    Core::Analytics::EventText EventId;

private:
    // Stays 0 until SetAccumulatedCount is called, and is reported as 0 if it never is.
    int _accumulatedCount = 0;
};

// Differs from the failure event in its name alone, so the two can be compared field by field.
struct FullAdsRequestSuccessEvent final : FullAdsRequestEvent {
    std::string EventName() const override { return "fullads_request_success"; }
};

struct FullAdsRequestFailEvent final : FullAdsRequestEvent {
    std::string EventName() const override { return "fullads_request_fail"; }
};

} // namespace Quillane
