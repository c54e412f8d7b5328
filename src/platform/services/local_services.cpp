/*
 * Creates one local implementation for each of the engine's outside services and registers it
 * under its interface. The caller's reach goes to the remote values alone.
 */
#include "platform/services/local_services.hpp"

#include "engine/core/globals.hpp"
#include "platform/services/local_ad_mediation.hpp"
#include "platform/services/local_attribution.hpp"
#include "platform/services/local_consent.hpp"
#include "platform/services/local_crash_reporter.hpp"
#include "platform/services/local_event_collector.hpp"
#include "platform/services/local_remote_values.hpp"
#include "platform/services/local_store_review.hpp"

namespace Platform {

void ProvideLocalServices(ServiceReach reach) {
    using Engine::Provide;
    // The event collector and the attribution are handed this same object, so it has to exist
    // before either of them, and both consult the one consent that is registered here.
    const auto consent = std::make_shared<LocalConsent>();
    Provide<Engine::IConsent>(consent);
    Provide<Engine::IEventCollector>(std::make_shared<LocalEventCollector>(consent));
    Provide<Engine::IAttribution>(std::make_shared<LocalAttribution>(consent));
    Provide<Engine::ICrashReporter>(std::make_shared<LocalCrashReporter>());
    Provide<Engine::IRemoteValues>(std::make_shared<LocalRemoteValues>(reach));
    Provide<Engine::IAdMediation>(std::make_shared<LocalAdMediation>());
    Provide<Engine::IStoreReview>(std::make_shared<LocalStoreReview>());
}

} // namespace Platform
