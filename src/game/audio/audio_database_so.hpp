#pragma once

#include "game/audio/sound_data_so.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Audio {

/// The sounds that the game's code plays by itself. One that is missing is silent.
class AudioDatabaseSO : public Record {
public:
    void Describe(Fields& fields) override;

    Ref<SoundDataSO> PlayerDeathSound;
    Ref<SoundDataSO> PlayerFootstepSound;
    Ref<SoundDataSO> PlayerJumpSound;
    Ref<SoundDataSO> LevelCompleteSound;
    Ref<SoundDataSO> DefaultPlatformMovingSound;
    Ref<SoundDataSO> UIClickSound;
    Ref<SoundDataSO> LevelMusic;
};

} // namespace Quillane::Core::Audio
