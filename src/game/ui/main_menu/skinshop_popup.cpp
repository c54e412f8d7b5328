/*
 * Runs the skin shop: a grid of slots, a large view of the selected skin, and one button that
 * equips it or offers an ad for it. Selecting a skin redraws the details, the frames and the
 * button from the saved state, and the other methods call the same selection again whenever that
 * state has changed. An ad that succeeds unlocks the skin and passes it to the reward popup.
 * Initialize must follow Construct, since it reads the game state to fill the grid.
 */
#include "game/ui/main_menu/skinshop_popup.hpp"

#include "engine/content/fields.hpp"
#include "game/ui/common/display_names.hpp"
#include "game/ui/common/network_check.hpp"
#include "game/ui/common/wardrobe.hpp"
#include "game/utils/log.hpp"

namespace Quillane::UI {

void SkinshopPopup::Construct(IGameStateService& gameStateService,
                              Core::Monetization::AdDisplayController& adDisplayController,
                              UIPopupRegistrySO* popupRegistry) {
    _gameStateService = &gameStateService;
    _adDisplayController = &adDisplayController;
    _popupRegistry = popupRegistry;
}

void SkinshopPopup::Describe(Fields& fields) {
    BasePopup::Describe(fields);
    fields.Required("mainSkinDisplay", _mainSkinDisplay);
    fields("skinNameText", _skinNameText);
    fields.Required("skinDescriptionText", _skinDescriptionText);
    fields.Required("closeButton", _closeButton);
    fields.Required("actionButton", _actionButton);
    fields.Required("actionButtonText", _actionButtonText);
    fields.Required("skinGridContainer", _skinGridContainer);
    fields.Required("skinSlotPrefab", _skinSlotPrefab);
    fields.Required("skinDatabase", _skinDatabase);
}

void SkinshopPopup::Initialize(const ShowPopupSignal& signal) {
    BasePopup::Initialize(signal);
    _closeButton->OnClick.Add({this, &SkinshopPopup::OnCloseClicked});
    _actionButton->OnClick.Add({this, &SkinshopPopup::OnActionButtonClicked});
    PopulateSkinGrid();
    // With no equipped skin found, nothing is selected, and the action button does nothing until a
    // slot is pressed.
    if (const Ref<SkinDataSO> equipped = Wardrobe::Equipped(_gameStateService, _skinDatabase)) {
        OnSkinSelected(equipped);
    }
}

void SkinshopPopup::PopulateSkinGrid() {
    for (const auto& child : _skinGridContainer->Children()) {
        child->Destroy();
    }
    // The list refers to the slots just destroyed, and the selection loop would otherwise still go
    // through them.
    _spawnedSlots.clear();
    for (const Ref<SkinDataSO>& skin : _skinDatabase->AllSkins) {
        SkinSlotController& slot = _skinSlotPrefab.InstantiateUnder(*_skinGridContainer);
        slot.Setup(skin, Wardrobe::IsOwned(*skin, *_gameStateService));
        // The slot passes its own skin along, so one handler serves the whole grid.
        slot.OnSkinSlotClicked.Add({this, &SkinshopPopup::OnSkinSelected});
        _spawnedSlots.emplace_back(&slot);
    }
}

// Needs a skin, not null. It is safe to repeat for the same skin, and doing so is how the button
// is refreshed.
void SkinshopPopup::OnSkinSelected(Ref<SkinDataSO> selectedSkin) {
    _currentlySelectedSkin = selectedSkin;
    _skinDescriptionText->SetText(selectedSkin->Description);
    for (const Ref<SkinSlotController>& slot : _spawnedSlots) {
        // Runs over every slot, so the frame leaves the previous skin in the same pass that gives
        // it to the new one.
        slot->SetSelected(slot->SkinData() == selectedSkin);
    }
    _mainSkinDisplay->SetSprite(selectedSkin->SkinSprite);
    if (_skinNameText) {
        _skinNameText->SetText(SkinDisplayName(selectedSkin->Name()));
    }

    if (!Wardrobe::IsOwned(*selectedSkin, *_gameStateService)) {
        _actionButtonText->SetText("WATCH ADS TO GET");
        // Needed because an equipped skin selected earlier, or an ad request, may have left the
        // button disabled.
        _actionButton->SetInteractable(true);
        return;
    }
    // Compared by ID, as the saved state keeps only that. The skin already worn gets a button that
    // cannot be pressed.
    const bool isEquipped = selectedSkin->SkinID == _gameStateService->EquippedSkinID();
    _actionButtonText->SetText(isEquipped ? "EQUIPPED" : "EQUIP");
    _actionButton->SetInteractable(!isEquipped);
}

void SkinshopPopup::OnActionButtonClicked() {
    // The popup may be on its way out while the button can still be pressed.
    if (!_currentlySelectedSkin || IsClosing()) {
        return;
    }
    // Ownership is asked again at the press, not read off the button's text.
    if (Wardrobe::IsOwned(*_currentlySelectedSkin, *_gameStateService)) {
        EquipSkin();
    } else {
        WatchAdToUnlock();
    }
}

void SkinshopPopup::EquipSkin() {
    Wardrobe::Equip(*_currentlySelectedSkin, *_gameStateService, *_signalBus);
    // Selects the same skin again so that its button turns from EQUIP to EQUIPPED.
    OnSkinSelected(_currentlySelectedSkin);
}

void SkinshopPopup::WatchAdToUnlock() {
    if (RequireNetwork(*_signalBus, _popupRegistry)) {
        // Disabled before the request, since the answer may come at once; a failed ad enables it
        // again through OnSkinSelected.
        _actionButton->SetInteractable(false);
        // The skin's display name goes along with the request, such as "Sticky" for
        // "SkinData_Sticky".
        _adDisplayController->TryShowRewardedAd(Engine::Handler<void(bool)>(this, &SkinshopPopup::OnRewardAnswered),
                                                SkinDisplayName(_currentlySelectedSkin->Name()));
    }
}

void SkinshopPopup::OnRewardAnswered(bool wasSuccessful) {
    if (!wasSuccessful) {
        // Nothing was unlocked, so this brings back the offer and a button that can be pressed.
        OnSkinSelected(_currentlySelectedSkin);
        return;
    }
    // Comes before the locks are redrawn, because they are worked out from the saved set.
    _gameStateService->UnlockSkinAndSave(_currentlySelectedSkin->SkinID);
    for (const Ref<SkinSlotController>& slot : _spawnedSlots) {
        slot->SetUnlocked(Wardrobe::IsOwned(*slot->SkinData(), *_gameStateService));
    }
    if (_popupRegistry && _popupRegistry->RewardSkinPopupRequest) {
        // The skin travels as the payload and is not equipped here; only the fallback below puts
        // it on directly.
        _signalBus->Fire(
            ShowPopupSignal{.PopupData = _popupRegistry->RewardSkinPopupRequest, .Payload = _currentlySelectedSkin});
        // This popup closes only after the request for the next one has gone out.
        Hide();
    } else {
        Log::Error("RewardSkinPopupRequest is not configured in UIPopupRegistrySO! Equipping directly as a fallback.");
        EquipSkin();
    }
}

} // namespace Quillane::UI
