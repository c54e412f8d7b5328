/*
 * Lets the game pass the point of an interstitial without showing one, and keeps track of the
 * first launch and of focus changes. The constructor subscribes to the main menu signal and
 * Initialize to the device's focus event; both subscriptions sit in one list, which Dispose
 * releases. Initialize also reads the first-launch flag from the preferences, and the first ready
 * menu clears it.
 */
#include "game/monetization/ad_flow_manager.hpp"

#include "engine/services/device.hpp"
#include "engine/storage/preferences.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

#include <utility>

namespace Quillane {
namespace {

using Engine::NameOf;

// Stored on the player's device: under another key, an installed game would count as launched for
// the first time again.
constexpr std::string_view HasRunBeforeKey = "HasRunBefore";

} // namespace

AdFlowManager::AdFlowManager(SignalBus& signalBus, Core::Monetization::IRemoteConfigService& remoteConfigService,
                             Core::Monetization::ConsentManager& consentManager)
    : _remoteConfigService(remoteConfigService), _consentManager(consentManager) {
    _subscriptions.Add(signalBus.Subscribe<MainMenuReadySignal>({this, &AdFlowManager::OnMainMenuReady}));
}

void AdFlowManager::Initialize() {
    Log::Info("[AdFlowManager] AdFlowManager Initialized");
    _subscriptions.Add(
        Engine::Global<Engine::Device>().FocusChanged.Add({this, &AdFlowManager::OnApplicationFocusChanged}));

    auto& preferences = Engine::Global<Engine::Preferences>();
    // Any value but 1 means a first launch. With 1 stored the flag is false, and the log shows its
    // negation, true.
    _isFirstLaunch = preferences.GetInt(HasRunBeforeKey) != 1;
    Log::Info(fmt::format("[AdFlowManager] HasRunBefore: {}", NameOf(!_isFirstLaunch)));
    if (_isFirstLaunch) {
        preferences.SetInt(HasRunBeforeKey, 1);
        // If saving fails, the success line is left out and this run still counts as a first
        // launch.
        if (preferences.Save()) {
            Log::Info("[AdFlowManager] First launch detected. HasRunBefore is saved as 1.");
        }
    }
}

void AdFlowManager::TryShowInterstitialAd(const std::function<void()>& onAdFlowCompleted) const {
    Log::Info(fmt::format("[Ads][AdFlowManager] Ad flow skipped. IsAdFlowSuppressed: {}", NameOf(_isAdFlowSuppressed)));
    if (onAdFlowCompleted) {
        onAdFlowCompleted();
    }
}

void AdFlowManager::OnMainMenuReady(const MainMenuReadySignal& /*signal*/) {
    Log::Info("[AdFlowManager] Main menu is ready. Initial App Open Ads are now allowed.");
    // The exchange returns the old flag while clearing it, so the line is logged for the first
    // ready menu and not for the ones after it.
    if (std::exchange(_isFirstLaunch, false)) {
        Log::Info("[AdFlowManager] First launch sequence complete. _isFirstLaunch is now false.");
    }
}

void AdFlowManager::OnApplicationFocusChanged(bool hasFocus) {
    // Runs on losing focus as well as on gaining it. The handler does not wait for the result, and
    // the service logs a failed fetch itself.
    _remoteConfigService.FetchDataAsync();
    Log::Info(fmt::format("[AdFlowManager] OnApplicationFocusChanged called with hasFocus: {0}", NameOf(hasFocus)));
    if (hasFocus && _consentManager.IsConsentFormShowing()) {
        Log::Info("[AdFlowManager] Consent form is showing, skipping ad on focus change.");
        // Clearing the flag makes this a one-time step: the next gain of focus skips the branch
        // unless the form has been marked as showing again.
        _consentManager.SetIsConsentFormShowing(false);
    }
}

} // namespace Quillane
