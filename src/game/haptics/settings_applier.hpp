#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "engine/di/entry_points.hpp"
#include "game/haptics/i_haptic_service.hpp"

namespace Quillane::Core {

/// Applies the saved music, sound and vibration switches at launch.
class SettingsApplier final : public Engine::IInitializable {
public:
    SettingsApplier(Engine::AudioMixer& masterMixer, Haptics::IHapticService& hapticService)
        : _masterMixer(masterMixer), _hapticService(hapticService) {}

    void Initialize() override;

private:
    Engine::AudioMixer& _masterMixer;
    Haptics::IHapticService& _hapticService;
};

} // namespace Quillane::Core
