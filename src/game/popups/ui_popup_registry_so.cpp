/*
 * Binds the popup requests that game code asks for to their content names. None is bound as
 * `Required`, so whoever uses one has to test it first.
 */
#include "game/popups/ui_popup_registry_so.hpp"

#include "engine/content/fields.hpp"

namespace Quillane::Core::PopupManagement {

void UIPopupRegistrySO::Describe(Fields& fields) {
    fields("deathScreenPopupRequest", DeathScreenPopupRequest);
    // The only name here without `Popup` in it; content has to spell it so.
    fields("pauseMenuRequest", PauseMenuRequest);
    fields("comingSoonPopupRequest", ComingSoonPopupRequest);
    fields("adLoadingPopupRequest", AdLoadingPopupRequest);
    fields("optionsPopupRequest", OptionsPopupRequest);
    fields("noInternetPopupRequest", NoInternetPopupRequest);
    fields("ratingPopupRequest", RatingPopupRequest);
    fields("skinshopPopupRequest", SkinshopPopupRequest);
    fields("rewardSkinPopupRequest", RewardSkinPopupRequest);
    fields("giftboxPopupRequest", GiftboxPopupRequest);
}

} // namespace Quillane::Core::PopupManagement
