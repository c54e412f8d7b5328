#pragma once

#include "game/audio/audio_database_so.hpp"
#include "game/audio/i_audio_service.hpp"
#include "game/haptics/i_haptic_service.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::UI {

/// Has the button of its object click and tick when it is pressed.
class UIButtonSound final : public Component {
public:
    void Construct(Core::Audio::IAudioService* audioService, Core::Audio::AudioDatabaseSO* audioDatabase,
                   Haptics::IHapticService* hapticService);

private:
    void Awake() override;
    void PlayClickSound() const;

    Core::Audio::IAudioService* _audioService = nullptr;
    Ref<Core::Audio::AudioDatabaseSO> _audioDatabase;
    Haptics::IHapticService* _hapticService = nullptr;
};

} // namespace Quillane::UI
