#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "engine/ui/toggle.hpp"
#include "game/consent/consent_manager.hpp"
#include "game/haptics/i_haptic_service.hpp"
#include "game/ui/common/interface_names.hpp"

namespace Quillane {

/// The panel of the options popup: the switches, the privacy buttons, and the reset of all progress.
class OptionsController final : public Component {
public:
    void Construct(Haptics::IHapticService* hapticService, UI::IGameStateService& gameStateService,
                   Core::Monetization::ConsentManager& consentManager, Engine::AudioMixer& masterMixer);
    void Describe(Fields& fields) override;

    /// Sets the switches from the save file, and applies each.
    void LoadSettings();

    // Each takes effect at once, and is saved.
    void SetMusic(bool isOn);
    void SetSfx(bool isOn);
    void SetVibration(bool isOn);
    void SetControls(bool isOn);

private:
    void Awake() override;
    void OnEnable() override;

    void OnBackClicked() const;
    void OnConsentClicked();
    void OnPrivacyPolicyClicked();
    void OnResetClicked() const;

    Ref<UI::Button> _backButton;
    Ref<Engine::Toggle> _musicToggle;
    Ref<Engine::Toggle> _sfxToggle;
    Ref<Engine::Toggle> _vibrationToggle;
    Ref<Engine::Toggle> _controlsToggle;
    /// Opens the privacy page.
    Ref<UI::Button> _consentButton;
    /// Opens the privacy-options form, where the consent service asks for one.
    Ref<UI::Button> _privacyPolicyButton;
    Ref<UI::Button> _resetButton;
    Ref<UI::BasePopup> _parentPopup;

    Haptics::IHapticService* _hapticService = nullptr;
    UI::IGameStateService* _gameStateService = nullptr;
    Core::Monetization::ConsentManager* _consentManager = nullptr;
    Ref<Engine::AudioMixer> _masterMixer;
    Task _privacyForm;
    /// Unscaled time.
    double _privacyPageBarredUntil = 0;
};

} // namespace Quillane
