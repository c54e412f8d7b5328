/*
 * Runs a consent flow as a chain of awaited steps: update the consent info, show the form if one
 * is required, then complete the task that the caller waits on. Errors are caught and logged at
 * the step where they occur, so the waiting caller is resumed in either case. The privacy options
 * form is a separate entry that leaves the completion source alone. Both form steps raise the same
 * flag once their form has ended, and nothing here lowers it, which is left to the setter.
 */
#include "game/consent/consent_manager.hpp"

#include "engine/core/globals.hpp"
#include "engine/services/i_consent.hpp"
#include "engine/services/service_settings.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Monetization {
namespace {

using Engine::NameOf;

// Looks the service up on each use, so no reference to it is stored between the steps.
Engine::IConsent& Consent() {
    return Engine::Global<Engine::IConsent>();
}

Task UpdateConsentInfo() {
    const Engine::ConsentRequest request{.IsUnderAgeOfConsent = false,
                                         .Geography = Engine::DebugGeography::EEA,
                                         .TestDevices = Engine::ServiceSettings::Current().TestDevices};
    Engine::Log::Info(fmt::format("[ConsentManager] Requesting consent information update with Debug Geography: {0}",
                                  NameOf(request.Geography)));
    return Consent().Update(request);
}

} // namespace

Task ConsentManager::GatherConsentAsync() {
    // A fresh source for each call, put in place before the flow starts, because the flow
    // completes whatever source the member holds when it ends.
    _consentCompletionSource = {};
    GatherConsent();
    return _consentCompletionSource.GetTask();
}

Task ConsentManager::GatherConsent() {
    Engine::Log::Info("[ConsentManager] Starting consent gathering process...");
    try {
        // If the update throws, the form step is skipped and the form flag keeps its value, but
        // the completion below still runs.
        co_await UpdateConsentInfo();
        co_await ShowConsentForm();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[ConsentManager] FATAL: Error updating consent info: {}. Aborting consent flow.",
                               error.what()));
    }
    // A copy, because whoever is resumed may start the next flow.
    Engine::CompletionSource(_consentCompletionSource).Complete();
}

Task ConsentManager::ShowConsentForm() {
    Engine::Log::Info(
        fmt::format("[ConsentManager] Consent info updated. Current ConsentStatus: {0}", NameOf(Consent().Status())));
    Engine::Log::Info(fmt::format("[ConsentManager] Can request ads: {}", NameOf(Consent().CanRequestAds())));
    Engine::Log::Info(fmt::format("[ConsentManager] Consent form available: {}", NameOf(Consent().IsFormAvailable())));

    // Carries the error text out of the handler, so that the flag and the final status are dealt
    // with in one place for success and failure alike.
    std::optional<std::string> failure;
    try {
        co_await Consent().ShowFormIfRequired();
    } catch (const std::exception& error) {
        failure = error.what();
    }

    _isConsentFormShowing = true;
    Engine::Log::Info("[ConsentManager] LoadAndShowIfRequired callback invoked.");
    if (failure) {
        Log::Error(fmt::format("[ConsentManager] Error loading or showing consent form: {}", *failure));
    } else {
        Engine::Log::Info("[ConsentManager] Consent form flow finished successfully.");
    }
    // The status is read again because the form may have changed it since the first log.
    Engine::Log::Info(
        fmt::format("[ConsentManager] Final ConsentStatus after form flow: {0}", NameOf(Consent().Status())));
    Engine::Log::Info("[ConsentManager] Invoking callback to initialize other services.");
}

Task ConsentManager::ShowPrivacyOptionsForm() {
    Engine::Log::Info("[ConsentManager] Attempting to show privacy options form...");
    try {
        co_await Consent().ShowPrivacyOptionsForm();
        Engine::Log::Info("[ConsentManager] Privacy options form shown successfully.");
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[ConsentManager] Error showing privacy options form: {}", error.what()));
    }
    // Reached after a failure too, as the handler above swallows the error.
    _isConsentFormShowing = true;
}

} // namespace Quillane::Core::Monetization
