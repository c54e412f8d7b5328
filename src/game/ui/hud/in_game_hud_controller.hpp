#pragma once

#include "game/monetization/ad_display_controller.hpp"
#include "game/monetization/ad_flow_manager.hpp"
#include "game/monetization/i_remote_config_manager.hpp"
#include "game/monetization/remote_configs.hpp"
#include "game/ui/common/interface_names.hpp"

namespace Quillane {

/// A level's name, its pause button, and the skip button that comes after a few deaths in a row. The scene's record can
/// hide each of them.
class InGameHUDController final : public Component {
public:
    void Construct(SignalBus& signalBus, Core::Monetization::AdDisplayController& adDisplayController,
                   Core::Monetization::IRemoteConfigManager& remoteConfigManager, AdFlowManager& adFlowManager,
                   UI::UIPopupRegistrySO* popupRegistry);
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

    void ConfigureOtherUIElements() const;
    void UpdateLevelName() const;
    void OnConsecutiveDeathsUpdated(const ConsecutiveDeathsUpdatedSignal& signal) const;
    void UpdateSkipButtonVisibility(int consecutiveDeaths) const;
    void OnPauseClicked() const;
    void OnSkipClicked();
    void SkipLevel() const;

    SignalBus* _signalBus = nullptr;
    Core::Monetization::AdDisplayController* _adDisplayController = nullptr;
    AdFlowManager* _adFlowManager = nullptr;
    Ref<UI::UIPopupRegistrySO> _popupRegistry;
    Ref<RemoteInterstitialAdConfigSO> _interstitialAdConfig;
    SubscriptionList _subscriptions;

    Ref<UI::Label> _levelNameText;
    /// What the name is written on; it is shown and hidden with the name.
    Ref<GameObject> _levelNamePlate;
    Ref<UI::Button> _pauseButton;
    Ref<UI::Button> _skipButton;
    Ref<UI::PopupRequestSO> _pauseMenuRequest;
    Ref<GameObject> _bannerPlaceHolder;
};

} // namespace Quillane
