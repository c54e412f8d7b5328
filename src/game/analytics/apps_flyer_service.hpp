#pragma once

#include "game/analytics/apps_flyer_object.hpp"
#include "game/analytics/i_analytics_provider.hpp"
#include "game/consent/consent_manager.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Analytics {

/// The provider for the attribution service. It starts only when the consent flow has ended, and sends values as texts.
class AppsFlyerService final : public Engine::Tracked, public IAnalyticsProvider {
public:
    /// Either may be null.
    AppsFlyerService(AppsFlyerObject* callbackObject, Monetization::ConsentManager* consentManager)
        : _callbackObject(callbackObject), _consentManager(consentManager) {}

    Task InitializeAsync() override;
    void TrackEvent(const BaseAnalyticsEvent* eventData) override;

private:
    Ref<AppsFlyerObject> _callbackObject;
    Monetization::ConsentManager* _consentManager;
};

} // namespace Quillane::Core::Analytics
