/*
 * Puts on the payload skin when the button is pressed, then closes; the base class does the
 * display and the animation.
 */
#include "game/ui/popups/reward_skin_popup.hpp"

#include "engine/content/fields.hpp"
#include "game/ui/common/wardrobe.hpp"
#include "game/utils/log.hpp"

namespace Quillane::UI::Popups {

void RewardSkinPopup::Describe(Fields& fields) {
    SkinPresentationPopup::Describe(fields);
    fields.Required("equipButton", _equipButton);
}

void RewardSkinPopup::Awake() {
    SkinPresentationPopup::Awake();
    _equipButton->OnClick.Add({this, &RewardSkinPopup::OnEquipClicked});
}

Task RewardSkinPopup::Hide() {
    // Set up before the wait below, so that a cancellation during the animation is logged.
    co_await Engine::IfCancelled(
        [] { Log::Info("RewardSkinPopup Hide animation was cancelled as the object was destroyed."); });
    co_await SkinPresentationPopup::Hide();
}

void RewardSkinPopup::OnEquipClicked() {
    // Without a skin the button merely closes the popup.
    if (_rewardedSkin && !IsClosing()) {
        Wardrobe::Equip(*_rewardedSkin, *_gameStateService, *_signalBus);
    }
    Hide();
}

} // namespace Quillane::UI::Popups
