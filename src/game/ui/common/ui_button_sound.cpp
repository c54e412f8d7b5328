#include "game/ui/common/ui_button_sound.hpp"

#include "engine/ui/button.hpp"

namespace Quillane::UI {

void UIButtonSound::Construct(Core::Audio::IAudioService* audioService, Core::Audio::AudioDatabaseSO* audioDatabase,
                              Haptics::IHapticService* hapticService) {
    _audioService = audioService;
    _audioDatabase = audioDatabase;
    _hapticService = hapticService;
}

void UIButtonSound::Awake() {
    // For good, not only while it is live: a press that hides its own button must still be heard.
    Require<Engine::Button>().OnClick.Add({this, &UIButtonSound::PlayClickSound});
}

void UIButtonSound::PlayClickSound() const {
    if (!IsEnabled()) {
        return;
    }
    if (_audioService && _audioDatabase && _audioDatabase->UIClickSound) {
        _audioService->PlaySFX(_audioDatabase->UIClickSound);
    }
    if (_hapticService) {
        _hapticService->TriggerHaptic(Engine::HapticPreset::LightImpact);
    }
}

} // namespace Quillane::UI
