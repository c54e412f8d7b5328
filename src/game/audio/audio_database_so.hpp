#pragma once

#include "game/audio/sound_data_so.hpp"

namespace Quillane::Core::Audio {

/// The sounds that the game's code plays by itself. One that is missing is silent.
class AudioDatabaseSO : public Engine::Record {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<SoundDataSO> PlayerDeathSound;
    Engine::Ref<SoundDataSO> PlayerFootstepSound;
    Engine::Ref<SoundDataSO> PlayerJumpSound;
    Engine::Ref<SoundDataSO> LevelCompleteSound;
    Engine::Ref<SoundDataSO> DefaultPlatformMovingSound;
    Engine::Ref<SoundDataSO> UIClickSound;
    Engine::Ref<SoundDataSO> LevelMusic;
};

} // namespace Quillane::Core::Audio
