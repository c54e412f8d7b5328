#pragma once

#include "game/skins/i_skin_aware.hpp"
#include "game/ui/popups/main_menu_exit_popup.hpp"

namespace Quillane::UI::Popups {

/// The ending, after the last level: it tells how often the player died, and offers the store's review once.
class ComingSoonPopup final : public MainMenuExitPopup, public ISkinAware {
public:
    void Construct(IGameStateService* gameStateService, SkinDatabaseSO* skinDatabase,
                   Core::SceneManagement::SceneService* sceneService);
    void Describe(Fields& fields) override;

    void Initialize(const ShowPopupSignal& signal) override;
    void OnSkinApplied(Ref<SkinDataSO> equippedSkin) override;

private:
    void Awake() override;
    void UpdateSkinDisplay();
    void OnRateClicked();

    IGameStateService* _gameStateService = nullptr;
    Ref<SkinDatabaseSO> _skinDatabase;
    Ref<Image> _playerImage;
    Ref<Image> _goalImage;
    Ref<Label> _deathCountText;
    Ref<Button> _rateButton;
};

} // namespace Quillane::UI::Popups
