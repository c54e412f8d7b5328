/*
 * Declares a popup that pairs a grid of skin slots with a larger view of one skin and a single
 * action button. The chosen skin and the spawned slots are its own state, kept next to two
 * services whose pointers start as null, so Construct belongs before any use of them.
 */
#pragma once

#include "game/monetization/ad_display_controller.hpp"
#include "game/ui/main_menu/skin_slot_controller.hpp"

#include <vector>

namespace Quillane::UI {

/// All skins in a grid, the selected one large, and one button that equips or unlocks it.
class SkinshopPopup final : public BasePopup {
public:
    // Both services come by reference and so cannot be missing, while the registry comes as a
    // pointer that may be null.
    void Construct(IGameStateService& gameStateService, Core::Monetization::AdDisplayController& adDisplayController,
                   UIPopupRegistrySO* popupRegistry);
    void Describe(Fields& fields) override;

    void Initialize(const ShowPopupSignal& signal) override;

private:
    void PopulateSkinGrid();
    void OnSkinSelected(Ref<SkinDataSO> selectedSkin);
    void OnActionButtonClicked();
    void OnCloseClicked() { Hide(); }
    void EquipSkin();
    void WatchAdToUnlock();
    void OnRewardAnswered(bool wasSuccessful);

    IGameStateService* _gameStateService = nullptr;
    Core::Monetization::AdDisplayController* _adDisplayController = nullptr;
    Ref<UIPopupRegistrySO> _popupRegistry;

    Ref<Image> _mainSkinDisplay;
    Ref<Label> _skinNameText;
    Ref<Label> _skinDescriptionText;
    Ref<Button> _closeButton;
    Ref<Button> _actionButton;
    Ref<Label> _actionButtonText;
    Ref<GameObject> _skinGridContainer;
    Engine::Prefab<SkinSlotController> _skinSlotPrefab;
    Ref<SkinDatabaseSO> _skinDatabase;

    Ref<SkinDataSO> _currentlySelectedSkin;
    std::vector<Ref<SkinSlotController>> _spawnedSlots;
};

} // namespace Quillane::UI
