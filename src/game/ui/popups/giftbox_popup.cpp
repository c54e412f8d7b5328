/*
 * Unlocks the payload skin in return for a rewarded ad, then hands it on to the next popup. A
 * press on the button starts the ad, and the answer either makes the button usable again or saves
 * the unlock, closes this popup and fires the request for the reward popup.
 */
#include "game/ui/popups/giftbox_popup.hpp"

#include "engine/content/fields.hpp"

namespace Quillane::UI::Popups {

void GiftboxPopup::Construct(IGameStateService& gameStateService,
                             Core::Monetization::AdDisplayController& adDisplayController,
                             UIPopupRegistrySO& popupRegistry) {
    _gameStateService = &gameStateService;
    _adDisplayController = &adDisplayController;
    _popupRegistry = &popupRegistry;
}

void GiftboxPopup::Describe(Fields& fields) {
    SkinPresentationPopup::Describe(fields);
    fields.Required("unlockButton", _unlockButton);
}

void GiftboxPopup::Awake() {
    SkinPresentationPopup::Awake();
    _unlockButton->OnClick.Add({this, &GiftboxPopup::OnUnlockClicked});
}

void GiftboxPopup::OnUnlockClicked() {
    if (!_rewardedSkin || IsClosing()) {
        return;
    }
    // Blocks a second ad request until the first is answered.
    _unlockButton->SetInteractable(false);
    _adDisplayController->TryShowRewardedAd(Engine::Handler<void(bool)>(this, &GiftboxPopup::OnRewardAnswered),
                                            "giftbox_" + _rewardedSkin->SkinID);
}

void GiftboxPopup::OnRewardAnswered(bool wasSuccessful) {
    if (!wasSuccessful) {
        _unlockButton->SetInteractable(true);
        return;
    }
    _gameStateService->UnlockSkinAndSave(_rewardedSkin->SkinID);
    Hide();
    // The follow-up is optional: without a registry entry the skin is still unlocked and the popup
    // just closes.
    if (_popupRegistry->RewardSkinPopupRequest) {
        _signalBus->Fire(
            ShowPopupSignal{.PopupData = _popupRegistry->RewardSkinPopupRequest, .Payload = _rewardedSkin});
    }
}

} // namespace Quillane::UI::Popups
