/*
 * Turns two gameplay signals into requests for popups. A pause request leads straight to its
 * popup, whereas the end of a death sequence goes through the ad flow first and the death screen
 * follows from its callback.
 */
#include "game/flow/level_ui_manager.hpp"

#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core {

void LevelUIManager::Initialize() {
    _subscriptions.Add(_signalBus.Subscribe<PlayerDeathSequenceCompletedSignal>(
        {this, &LevelUIManager::OnPlayerDeathSequenceCompleted}));
    _subscriptions.Add(_signalBus.Subscribe<PauseRequestedSignal>({this, &LevelUIManager::OnPauseRequested}));
    Log::Info("LevelUIManager initialized and listening for signals.");
}

void LevelUIManager::OnPlayerDeathSequenceCompleted(const PlayerDeathSequenceCompletedSignal& /*signal*/) {
    // The registry entry is read when the callback runs, not when the death is reported.
    _adFlowManager.TryShowInterstitialAd(
        [this] { Show(_popupRegistry.DeathScreenPopupRequest, "DeathScreenPopupRequest"); });
}

void LevelUIManager::OnPauseRequested(const PauseRequestedSignal& /*signal*/) {
    Show(_popupRegistry.PauseMenuRequest, "PauseMenuRequest");
}

// A missing entry fires no signal; the name serves only to tell in the log which one is absent.
void LevelUIManager::Show(Ref<PopupManagement::PopupRequestSO> request, std::string_view requestName) const {
    if (request) {
        _signalBus.Fire(ShowPopupSignal{.PopupData = request});
    } else {
        Log::Error(fmt::format("{} is not configured in the UIPopupRegistry!", requestName));
    }
}

} // namespace Quillane::Core
