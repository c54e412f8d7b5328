#pragma once

#include "game/analytics/base_analytics_event.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Analytics {

/// Passes events on to one outside service, in the form that it takes.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual Task InitializeAsync() = 0;
    /// Ignores null.
    virtual void TrackEvent(const BaseAnalyticsEvent* eventData) = 0;
};

} // namespace Quillane::Core::Analytics
