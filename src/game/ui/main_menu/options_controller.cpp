/*
 * Ties the options panel's toggles to the save file, the audio mixer and the haptic service, and
 * its buttons to the privacy pages and the progress reset. Awake attaches the handlers and finds
 * the popup that holds the panel; each enabling then loads the saved values into the toggles and
 * applies them. A setter both applies and saves, so the same path serves a player's press and a
 * load. Closing goes through the parent popup, never through the panel itself.
 */
#include "game/ui/main_menu/options_controller.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "engine/services/i_consent.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/storage/save_file.hpp"
#include "game/audio/mixer_switches.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"

namespace Quillane {
namespace {

namespace Audio = Core::Audio;
namespace Keys = GameConstants::SaveKeys;

/// Unscaled seconds within which a second press is a slip of the finger, and opens no second browser page.
constexpr double DoublePressSeconds = 0.5;

Engine::SaveFile& SaveFile() {
    return Engine::Global<Engine::SaveFile>();
}

} // namespace

void OptionsController::Construct(Haptics::IHapticService* hapticService, UI::IGameStateService& gameStateService,
                                  Core::Monetization::ConsentManager& consentManager, Engine::AudioMixer& masterMixer) {
    // May be null, in which case the vibration switch is still saved but drives nothing.
    _hapticService = hapticService;
    _gameStateService = &gameStateService;
    _consentManager = &consentManager;
    _masterMixer = &masterMixer;
}

void OptionsController::Describe(Fields& fields) {
    fields.Required("backButton", _backButton);
    fields.Required("musicToggle", _musicToggle);
    fields.Required("sfxToggle", _sfxToggle);
    fields.Required("vibrationToggle", _vibrationToggle);
    fields.Required("controlsToggle", _controlsToggle);
    fields.Required("consentButton", _consentButton);
    fields.Required("privacyPolicyButton", _privacyPolicyButton);
    fields.Required("resetButton", _resetButton);
}

void OptionsController::Awake() {
    _parentPopup = Object().GetComponentInParent<UI::BasePopup>();
    // The panel goes on without a popup: its switches work, but the back button then has nothing
    // to hide.
    if (!_parentPopup) {
        Log::Error("OptionsController needs to be a child of an object with BasePopup!", this);
    }
    // Attached once here and not in OnEnable, which would add the handlers again at every opening.
    _musicToggle->OnValueChanged.Add({this, &OptionsController::SetMusic});
    _sfxToggle->OnValueChanged.Add({this, &OptionsController::SetSfx});
    _vibrationToggle->OnValueChanged.Add({this, &OptionsController::SetVibration});
    _controlsToggle->OnValueChanged.Add({this, &OptionsController::SetControls});
    _backButton->OnClick.Add({this, &OptionsController::OnBackClicked});
    _consentButton->OnClick.Add({this, &OptionsController::OnConsentClicked});
    _resetButton->OnClick.Add({this, &OptionsController::OnResetClicked});
    _privacyPolicyButton->OnClick.Add({this, &OptionsController::OnPrivacyPolicyClicked});
}

void OptionsController::OnEnable() {
    LoadSettings();
    // Without a consent service the button stays hidden, as it does when no privacy options are
    // required. Asked at each enabling, since the answer can change between two openings.
    const auto* consent = Engine::FindGlobal<Engine::IConsent>();
    _privacyPolicyButton->Object().SetActive(consent && consent->ArePrivacyOptionsRequired());
}

void OptionsController::LoadSettings() {
    // A key that was never saved reads as on, so a new player starts with everything enabled. The
    // calls further down then write that value to the file.
    _musicToggle->SetIsOn(SaveFile().Load(Keys::MUSIC_ENABLED, true));
    _sfxToggle->SetIsOn(SaveFile().Load(Keys::SFX_ENABLED, true));
    _vibrationToggle->SetIsOn(SaveFile().Load(Keys::VIBRATION_ENABLED, true));
    _controlsToggle->SetIsOn(SaveFile().Load(Keys::CONTROLS_ENABLED, true));
    // A toggle that already stood right has told nobody.
    SetMusic(_musicToggle->IsOn());
    // Where the toggle did change, its handler has run already and this sets the same value a
    // second time, which alters nothing.
    SetSfx(_sfxToggle->IsOn());
    SetVibration(_vibrationToggle->IsOn());
    SetControls(_controlsToggle->IsOn());
}

void OptionsController::SetMusic(bool isOn) {
    Audio::SwitchGroup(*_masterMixer, Audio::MusicVolumeParam, isOn);
    SaveFile().Save(Keys::MUSIC_ENABLED, isOn);
}

void OptionsController::SetSfx(bool isOn) {
    Audio::SwitchGroup(*_masterMixer, Audio::SFXVolumeParam, isOn);
    SaveFile().Save(Keys::SFX_ENABLED, isOn);
}

void OptionsController::SetVibration(bool isOn) {
    if (_hapticService) {
        _hapticService->SetHapticsEnabled(isOn);
    }
    SaveFile().Save(Keys::VIBRATION_ENABLED, isOn);
}

// Only records the choice; nothing in this panel acts on it.
void OptionsController::SetControls(bool isOn) {
    SaveFile().Save(Keys::CONTROLS_ENABLED, isOn);
}

void OptionsController::OnBackClicked() const {
    if (_parentPopup) {
        _parentPopup->Hide();
    }
}

void OptionsController::OnConsentClicked() {
    // Presses at 10.0 and 10.3 open one page, because the first bars the way until 10.5. An
    // ignored press does not push that moment back.
    if (Engine::Time::UnscaledNow() < _privacyPageBarredUntil) {
        return;
    }
    // Set before the page is opened, so the bar holds even when opening fails.
    _privacyPageBarredUntil = Engine::Time::UnscaledNow() + DoublePressSeconds;
    if (!Engine::Global<Engine::Device>().OpenUrl(Engine::ServiceSettings::Current().PrivacyPageUrl())) {
        Log::Warning("[OptionsController] The privacy page could not be opened.");
    }
}

void OptionsController::OnPrivacyPolicyClicked() {
    // The task is kept so that a press while the form is still up does not ask for a second one. A
    // new form can be asked for once it has ended.
    if (!_privacyForm.IsRunning()) {
        _privacyForm = _consentManager->ShowPrivacyOptionsForm();
    }
}

void OptionsController::OnResetClicked() const {
    // The button can still be pressed while the popup closes, and the reset must not run a second
    // time then.
    if (_parentPopup && _parentPopup->IsClosing()) {
        return;
    }
    Log::Info("[OptionsController] Reset Progress button clicked.");
    // Game time may have been slowed or stopped by what was on screen before; the fresh state
    // starts at normal speed.
    Engine::Time::SetScale(1);
    _gameStateService->ResetGameData();
    // Closes the popup, after which the check above turns further presses away.
    OnBackClicked();
}

} // namespace Quillane
