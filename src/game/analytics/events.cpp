/*
 * Builds the parameter lists of the events from their fields. Each call makes a new list from the
 * current values, so an event must be filled before it is tracked.
 */
#include "game/analytics/events.hpp"

namespace Quillane {
namespace {

using namespace GameConstants::AnalyticsParams;
using Core::Analytics::Parameters;
using Core::Analytics::ParameterValue;

// An unset text becomes the variant's empty alternative, which differs from an empty string:
// TextOf gives "null" for the first and "" for the second.
ParameterValue ValueOf(const Core::Analytics::EventText& text) {
    return text ? ParameterValue(*text) : ParameterValue();
}

} // namespace

namespace Core::Analytics::Events {

Parameters LevelStartEvent::GetParameters() const {
    return {{LEVEL_NAME, ValueOf(LevelName)}};
}

Parameters LevelCompleteEvent::GetParameters() const {
    return {{LEVEL_NAME, ValueOf(LevelName)}, {DEATH_COUNT_IN_LEVEL, DeathCountInLevel}};
}

Parameters PlayerDeathEvent::GetParameters() const {
    return {
        {LEVEL_NAME, ValueOf(LevelName)},
        {DEATH_REASON, ValueOf(Reason)},
        {DEATH_COUNT_IN_LEVEL, DeathCountInLevel},
    };
}

Parameters Performance::LoadingStartEvent::GetParameters() const {
    return {{SCENE_NAME, ValueOf(SceneName)}};
}

Parameters Performance::LoadingCompleteEvent::GetParameters() const {
    return {{SCENE_NAME, ValueOf(SceneName)}, {LOADING_DURATION_MS, LoadingDurationMs}};
}

} // namespace Core::Analytics::Events

Parameters FullAdsRequestEvent::GetParameters() const {
    // The count is whatever SetAccumulatedCount stored last, so it must be set before this call.
    return {
        {"accumulated_count", _accumulatedCount}, {"connection", ValueOf(Connection)}, {"Retry_Count", RetryCount},
        {"Response_Time", ResponseTime},          {"level", ValueOf(Level)},           {"event_id", ValueOf(EventId)},
    };
}

} // namespace Quillane
