/*
 * Brings up the attribution service and sends it events. Initialization runs in a fixed order:
 * gather consent, send its result, then initialize and start the SDK. Events are turned into name
 * and text pairs before they are sent.
 */
#include "game/analytics/apps_flyer_service.hpp"

#include "engine/core/globals.hpp"
#include "engine/services/i_consent.hpp"
#include "engine/services/service_settings.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Analytics {
namespace {

using Engine::ConsentStatus;
using Engine::Global;
using Engine::IAttribution;
using Engine::NameOf;

void SendConsent(ConsentStatus status) {
    const bool hasConsent = status == ConsentStatus::Obtained;
    // Obtained gives true for both values. Required means that the rules apply but consent is not
    // there, so it gives true and false. Any other status gives false for both.
    const bool isSubjectToGdpr = hasConsent || status == ConsentStatus::Required;
    Log::Info(fmt::format("[AppsFlyerService] Sending consent data. Subject to GDPR: {}, has consent: {}",
                          NameOf(isSubjectToGdpr), NameOf(hasConsent)));
    Global<IAttribution>().SetConsent({.IsSubjectToGdpr = isSubjectToGdpr, .HasConsentForDataUsage = hasConsent});
    Log::Info("[AppsFlyerService] Consent data sent.");
}

void StartAttribution(AppsFlyerObject& callbackObject) {
    const Engine::ServiceSettings& settings = Engine::ServiceSettings::Current();
    IAttribution& attribution = Global<IAttribution>();
    // Switched on before Initialize, so that the SDK's start can be logged too.
    attribution.SetDebugLogging(true);
    Log::Info("[AppsFlyerService] Initializing the SDK...");
    attribution.Initialize(settings.DeveloperKey, settings.AppId, &callbackObject);
    attribution.Start();
    Log::Info("[AppsFlyerService] SDK initialized and started.");
}

} // namespace

Task AppsFlyerService::InitializeAsync() {
    Log::Info("[AppsFlyerService] Starting Initialization...");
    // Without a consent manager no consent data is sent, and initialization goes straight on to
    // the SDK.
    if (_consentManager) {
        Log::Info("[AppsFlyerService] Gathering user consent...");
        co_await _consentManager->GatherConsentAsync();
        // Read only after the await, since the consent flow may change the status.
        const ConsentStatus status = Global<Engine::IConsent>().Status();
        Log::Info(fmt::format("[AppsFlyerService] Consent gathering finished. Status: {0}", NameOf(status)));
        SendConsent(status);
    }
    // The SDK reports back to this object, so without it the SDK is not started. Initialization
    // still ends normally, with an error in the log.
    if (_callbackObject) {
        StartAttribution(*_callbackObject);
    } else {
        Log::Error("[AppsFlyerService] AppsFlyerObject not found in scene! SDK cannot be initialized.");
    }
}

void AppsFlyerService::TrackEvent(const BaseAnalyticsEvent* eventData) {
    if (!eventData) {
        return;
    }
    Engine::AttributionValues values;
    for (const auto& [name, value] : eventData->GetParameters()) {
        values.emplace_back(name, TextOf(value));
    }
    Global<IAttribution>().SendEvent(eventData->EventName(), values);
    Log::Info(fmt::format("[AppsFlyerService] Event tracked: {} with params:", eventData->EventName()));
}

} // namespace Quillane::Core::Analytics
