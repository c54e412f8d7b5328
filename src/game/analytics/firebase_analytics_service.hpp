#pragma once

#include "game/analytics/i_analytics_provider.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Analytics {

/// The provider for the event collector. Whole numbers and doubles stay numbers; all else is sent as text.
class FirebaseAnalyticsService final : public IAnalyticsProvider {
public:
    Task InitializeAsync() override;
    void TrackEvent(const BaseAnalyticsEvent* eventData) override;
};

} // namespace Quillane::Core::Analytics
