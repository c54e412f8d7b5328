/*
 * Fits the HUD to the current scene and turns its buttons into signals. Each completed load
 * re-reads the scene's flags for the pause button and the level name, while the skip button
 * follows the count of consecutive deaths. A press on skip goes through the network check and a
 * rewarded ad, and only a successful ad completes the level. Construct has to run before Start,
 * which subscribes on the bus it stores.
 */
#include "game/ui/hud/in_game_hud_controller.hpp"

#include "engine/content/fields.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/ui/common/display_names.hpp"
#include "game/ui/common/network_check.hpp"
#include "game/utils/log.hpp"

namespace Quillane {
namespace {

using Core::SceneManagement::SceneLoader;
using Core::SceneManagement::UIElementsToDisable;

// Used when there is no interstitial config to give the number.
constexpr int DefaultDeathsForSkipButton = 2;

bool IsBarred(UIElementsToDisable element) {
    // With no scene loaded nothing is barred.
    const auto scene = SceneLoader::CurrentlyLoadedScene();
    return scene && Engine::HasFlag(scene->DisabledUIElements, element);
}

} // namespace

void InGameHUDController::Construct(SignalBus& signalBus, Core::Monetization::AdDisplayController& adDisplayController,
                                    Core::Monetization::IRemoteConfigManager& remoteConfigManager,
                                    AdFlowManager& adFlowManager, UI::UIPopupRegistrySO* popupRegistry) {
    _signalBus = &signalBus;
    _adDisplayController = &adDisplayController;
    _adFlowManager = &adFlowManager;
    _popupRegistry = popupRegistry;
    // Fetched once and kept; the number of deaths is read from it at each update.
    _interstitialAdConfig = remoteConfigManager.GetConfig<RemoteInterstitialAdConfigSO>();
}

void InGameHUDController::Describe(Fields& fields) {
    fields("levelNameText", _levelNameText);
    fields("levelNamePlate", _levelNamePlate);
    fields.Required("pauseButton", _pauseButton);
    fields.Required("skipButton", _skipButton);
    fields("pauseMenuRequest", _pauseMenuRequest);
    fields.Required("bannerPlaceHolder", _bannerPlaceHolder);
}

void InGameHUDController::Start() {
    _bannerPlaceHolder->SetActive(false);
    _pauseButton->OnClick.Add({this, &InGameHUDController::OnPauseClicked});
    _skipButton->OnClick.Add({this, &InGameHUDController::OnSkipClicked});
    _subscriptions.Add(_signalBus->Subscribe<ConsecutiveDeathsUpdatedSignal>(
        {this, &InGameHUDController::OnConsecutiveDeathsUpdated}));
    // The loader's event is reached statically and not through the HUD's bus, so its subscription
    // must be disposed of with the others when the HUD is destroyed.
    _subscriptions.Add(SceneLoader::OnLoadComplete().Add({this, &InGameHUDController::ConfigureOtherUIElements}));
    // The scene may have finished loading before this object subscribed, and then no event would
    // come for it.
    ConfigureOtherUIElements();
}

void InGameHUDController::ConfigureOtherUIElements() const {
    const auto scene = SceneLoader::CurrentlyLoadedScene();
    // Leaves the elements as they are until a load completes and calls this again.
    if (!scene) {
        return;
    }
    _pauseButton->Object().SetActive(!IsBarred(UIElementsToDisable::PauseButton));
    // The plate and the text are optional fields, each checked by itself, but both follow this one
    // flag.
    const bool isNamed = !IsBarred(UIElementsToDisable::LevelName);
    if (_levelNamePlate) {
        _levelNamePlate->SetActive(isNamed);
    }
    if (_levelNameText) {
        _levelNameText->Object().SetActive(isNamed);
        if (isNamed) {
            UpdateLevelName();
        }
    }
}

void InGameHUDController::UpdateLevelName() const {
    // Checks the scene and the text itself, so it does not lean on its caller having done so.
    if (const auto scene = SceneLoader::CurrentlyLoadedScene(); scene && _levelNameText) {
        _levelNameText->SetText(UI::LevelDisplayName(scene->Name()));
    }
}

void InGameHUDController::OnConsecutiveDeathsUpdated(const ConsecutiveDeathsUpdatedSignal& signal) const {
    UpdateSkipButtonVisibility(signal.Count);
}

void InGameHUDController::UpdateSkipButtonVisibility(int consecutiveDeaths) const {
    const int needed = _interstitialAdConfig ? _interstitialAdConfig->DeathsForSkipButton : DefaultDeathsForSkipButton;
    // The count must reach the threshold: with the default of 2, one death keeps the button hidden
    // and the second shows it. A lower count hides it again, and a scene that bars the button wins
    // over any count.
    _skipButton->Object().SetActive(consecutiveDeaths >= needed && !IsBarred(UIElementsToDisable::SkipButton));
}

void InGameHUDController::OnPauseClicked() const {
    if (_pauseMenuRequest) {
        _signalBus->Fire(ShowPopupSignal{.PopupData = _pauseMenuRequest});
    }
}

void InGameHUDController::OnSkipClicked() {
    Log::Info("Skip button clicked!");
    // Asked before the ad, so that an offline player sees the popup and no ad is requested.
    if (!UI::RequireNetwork(*_signalBus, _popupRegistry)) {
        return;
    }
    // The answer may come after the HUD is gone, so the callback holds a Ref and tests it before
    // use. A failed or abandoned ad leaves the level as it was.
    const auto onCompleted = [hud = Ref(this)](bool wasSuccessful) {
        if (wasSuccessful && hud) {
            hud->SkipLevel();
        }
    };
    _adDisplayController->TryShowRewardedAd(onCompleted, "skip_level");
}

void InGameHUDController::SkipLevel() const {
    Log::Info("Reward ad completed. Skipping level.");
    // Set before the signal goes out, so that whoever handles the completed level already finds
    // the suppression in place. The signal carries the same flag for its listeners.
    _adFlowManager->SetIsAdFlowSuppressed(true);
    _signalBus->Fire(LevelCompletedSignal{.IsAdFlowSuppressed = true});
}

} // namespace Quillane
