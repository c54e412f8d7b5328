/*
 * Shows the equipped skin on the player and goal images and turns the menu's buttons into a scene
 * load or popup requests. The images are refreshed on enabling, at the start and at each skin
 * change, all through one method that reads the saved state afresh. The subscription lasts from
 * Start until the object is destroyed, so a skin changed while the menu is disabled still reaches
 * it.
 */
#include "game/ui/main_menu/main_menu_controller.hpp"

#include "engine/content/fields.hpp"
#include "game/transitions/scene_service.hpp"
#include "game/ui/common/wardrobe.hpp"
#include "game/utils/log.hpp"

namespace Quillane {

void MainMenuController::Construct(UI::IGameStateService& gameStateService, SignalBus& signalBus) {
    _gameStateService = &gameStateService;
    _signalBus = &signalBus;
}

void MainMenuController::Describe(Fields& fields) {
    fields.Required("playButton", _playButton);
    fields.Required("optionsButton", _optionsButton);
    fields.Required("skinshopButton", _skinshopButton);
    // The popup requests are optional, so their click handlers check them and log an error when
    // one is absent.
    fields("skinshopPopupRequest", _skinshopPopupRequest);
    fields("optionsPopupRequest", _optionsPopupRequest);
    fields.Required("playerImage", _playerImage);
    fields.Required("goalImage", _goalImage);
    fields.Required("skinDatabase", _skinDatabase);
}

void MainMenuController::OnEnable() {
    // Enabling may come before Construct has supplied the service; Start then does the first
    // refresh.
    if (_gameStateService) {
        UpdatePlayerSkin();
    }
}

void MainMenuController::Start() {
    _playButton->OnClick.Add({this, &MainMenuController::OnPlayClicked});
    _optionsButton->OnClick.Add({this, &MainMenuController::OnOptionsClicked});
    _skinshopButton->OnClick.Add({this, &MainMenuController::OnSkinShopClicked});
    // Subscribes before the ready signal, so that a skin change fired in answer to it is not
    // missed.
    _skinChangedSubscription = _signalBus->Subscribe<SkinChangedSignal>({this, &MainMenuController::OnSkinChanged});
    _signalBus->Fire(MainMenuReadySignal{});
    UpdatePlayerSkin();
}

// Needs the game state service: Wardrobe::Equipped tolerates a null one, but the warning below
// reads the ID from it.
void MainMenuController::UpdatePlayerSkin() const {
    Ref<UI::SkinDataSO> skin = UI::Wardrobe::Equipped(_gameStateService, _skinDatabase);
    if (!skin) {
        Engine::Log::Warning(fmt::format("Equipped skin '{}' not found in database. Using default.",
                                         _gameStateService->EquippedSkinID()));
        // The first skin of the database stands in, so the database must hold at least one. Only
        // the images change; the saved ID stays as it is.
        skin = _skinDatabase->AllSkins.at(0);
    }
    _playerImage->SetSprite(skin->SkinSprite);
    _goalImage->SetSprite(skin->GoalSprite);
}

void MainMenuController::OnPlayClicked() const {
    Engine::Log::Info("Play Clicked");
    const auto sceneService = Core::SceneManagement::SceneService::Instance();
    // An empty name means the saved state has no level to go to. Both conditions are checked
    // before the load, and failing either leaves the player in the menu.
    if (_gameStateService->NextLevelToLoad().empty() || !sceneService) {
        Log::Error("Cannot load next level. NextLevelToLoad is not set or SceneService is null.");
        return;
    }
    sceneService->LoadScene(_gameStateService->NextLevelToLoad());
}

void MainMenuController::OnOptionsClicked() const {
    if (!_optionsPopupRequest) {
        Log::Error("Options PopupRequestSO is not assigned in the MainMenuController!");
        return;
    }
    _signalBus->Fire(ShowPopupSignal{.PopupData = _optionsPopupRequest});
}

void MainMenuController::OnSkinShopClicked() const {
    if (!_skinshopPopupRequest) {
        Log::Error("Skinshop PopupRequestSO is not assigned!");
        return;
    }
    _signalBus->Fire(ShowPopupSignal{.PopupData = _skinshopPopupRequest});
    Engine::Log::Info("[MainMenuController] Show Popup signal fired");
}

} // namespace Quillane
