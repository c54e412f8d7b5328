/*
 * Fills the ending popup with the equipped skin's sprites and the number of deaths, and handles
 * the rate button; leaving for the main menu is the base class's work. Initialize does the
 * filling, so Construct has to come first for the death count to appear. A finished review is
 * recorded in the save file, and the next Initialize reads that flag to hide the button.
 */
#include "game/ui/popups/coming_soon_popup.hpp"

#include "engine/content/fields.hpp"
#include "engine/storage/save_file.hpp"
#include "game/consent/in_app_review_manager.hpp"
#include "game/state/game_data.hpp"
#include "game/ui/common/wardrobe.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"

namespace Quillane::UI::Popups {

using GameConstants::SaveKeys::HAS_RATED_APP;

void ComingSoonPopup::Construct(IGameStateService* gameStateService, SkinDatabaseSO* skinDatabase,
                                Core::SceneManagement::SceneService* sceneService) {
    _gameStateService = gameStateService;
    _skinDatabase = skinDatabase;
    _sceneService = sceneService;
}

void ComingSoonPopup::Describe(Fields& fields) {
    MainMenuExitPopup::Describe(fields);
    fields("playerImage", _playerImage);
    fields("goalImage", _goalImage);
    fields("deathCountText", _deathCountText);
    fields.Required("rateButton", _rateButton);
}

void ComingSoonPopup::Awake() {
    MainMenuExitPopup::Awake();
    _rateButton->OnClick.Add({this, &ComingSoonPopup::OnRateClicked});
}

void ComingSoonPopup::Initialize(const ShowPopupSignal& signal) {
    BasePopup::Initialize(signal);
    UpdateSkinDisplay();
    if (_deathCountText && _gameStateService) {
        // The saved counter falls by one with each death.
        const std::int64_t atStart = Core::StateManagement::GameData().DeathCount;
        // If the counter started at 100 and now stands at 93, the text shows 100 - 93 = 7.
        _deathCountText->SetText(fmt::format("You've managed to died <color=#730B00><u>{0}</u></color> times",
                                             atStart - _gameStateService->DeathCount()));
    }
    _rateButton->Object().SetActive(!Engine::Global<Engine::SaveFile>().Load(HAS_RATED_APP, false));
}

void ComingSoonPopup::UpdateSkinDisplay() {
    OnSkinApplied(Wardrobe::Equipped(_gameStateService, _skinDatabase));
}

// A null skin leaves both images as they are, and either image may be missing without affecting
// the other.
void ComingSoonPopup::OnSkinApplied(Ref<SkinDataSO> equippedSkin) {
    if (equippedSkin && _playerImage) {
        _playerImage->SetSprite(equippedSkin->JumpSprite);
    }
    if (equippedSkin && _goalImage) {
        _goalImage->SetSprite(equippedSkin->GoalSprite);
    }
}

void ComingSoonPopup::OnRateClicked() {
    const auto reviews = Core::Monetization::InAppReviewManager::Instance();
    if (!reviews) {
        Log::Error("InAppReviewManager instance not found.");
        return;
    }
    // Comes after the manager check, so a missing manager leaves the button usable.
    _rateButton->SetInteractable(false);
    // Captures the button instead of the popup, because the answer may come after the popup has
    // gone; the flag is saved even then.
    reviews->ShowReviewPopup([button = _rateButton] {
        if (button) {
            button->Object().SetActive(false);
        }
        if (Engine::Global<Engine::SaveFile>().Save(HAS_RATED_APP, true)) {
            Engine::Log::Info("User has completed the review flow. Rating status saved.");
        }
    });
}

} // namespace Quillane::UI::Popups
