#pragma once

#include "engine/async/task.hpp"
#include "game/analytics/base_analytics_event.hpp"

namespace Quillane::Core::Analytics {

/// Passes events on to one outside service, in the form that it takes.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual Engine::Task InitializeAsync() = 0;
    /// Ignores null.
    virtual void TrackEvent(const BaseAnalyticsEvent* eventData) = 0;
};

} // namespace Quillane::Core::Analytics
