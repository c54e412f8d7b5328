/*
 * Adds an unlock button and a rewarded ad to the skin presentation, which supplies the payload
 * skin, the close button and the animation. Construct has to run before the button is used, since
 * the handlers use the services it stores without testing them.
 */
#pragma once

#include "game/monetization/ad_display_controller.hpp"
#include "game/ui/popups/skin_presentation_popup.hpp"

namespace Quillane::UI::Popups {

/// Offers the skin from a gift box. Once that is unlocked, the reward-skin popup takes over.
class GiftboxPopup final : public SkinPresentationPopup {
public:
    void Construct(IGameStateService& gameStateService, Core::Monetization::AdDisplayController& adDisplayController,
                   UIPopupRegistrySO& popupRegistry);
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    std::string_view MissingSkinMessage() const override {
        return "GiftboxPopup requires a SkinDataSO payload to function!";
    }
    void OnUnlockClicked();
    void OnRewardAnswered(bool wasSuccessful);

    Ref<Button> _unlockButton;
    IGameStateService* _gameStateService = nullptr;
    Core::Monetization::AdDisplayController* _adDisplayController = nullptr;
    Ref<UIPopupRegistrySO> _popupRegistry;
};

} // namespace Quillane::UI::Popups
