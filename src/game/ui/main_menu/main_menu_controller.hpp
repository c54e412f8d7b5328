#pragma once

#include "game/ui/common/interface_names.hpp"

namespace Quillane {

/// The main menu: it shows the equipped skin, plays on from the saved level, and opens the options and the skin shop.
class MainMenuController final : public Component {
public:
    void Construct(UI::IGameStateService& gameStateService, SignalBus& signalBus);
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { _skinChangedSubscription.Dispose(); }

    void UpdatePlayerSkin() const;
    void OnSkinChanged(const SkinChangedSignal& /*signal*/) const { UpdatePlayerSkin(); }
    void OnPlayClicked() const;
    void OnOptionsClicked() const;
    void OnSkinShopClicked() const;

    Ref<UI::Button> _playButton;
    Ref<UI::Button> _optionsButton;
    Ref<UI::Button> _skinshopButton;
    Ref<UI::PopupRequestSO> _skinshopPopupRequest;
    Ref<UI::PopupRequestSO> _optionsPopupRequest;
    Ref<UI::Image> _playerImage;
    Ref<UI::Image> _goalImage;
    Ref<UI::SkinDatabaseSO> _skinDatabase;

    UI::IGameStateService* _gameStateService = nullptr;
    SignalBus* _signalBus = nullptr;
    Subscription _skinChangedSubscription;
};

} // namespace Quillane
