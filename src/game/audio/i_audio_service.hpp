#pragma once

#include "game/audio/sound_data_so.hpp"
#include "game/utils/engine_names.hpp"

#include <string>

namespace Quillane::Core::Audio {

/// Plays one piece of music, one looping effect and any number of one-shots, all of which go on across scene loads.
/// A record that is missing or has no clip plays nothing and stops nothing.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    /// Plays from the beginning, in place of the music that is playing.
    virtual void PlayMusic(Ref<SoundDataSO> soundData) = 0;
    virtual void StopMusic() = 0;

    virtual void PlaySFX(Ref<SoundDataSO> soundData) = 0;
    /// A one-shot that is heard from a place in the world.
    virtual void PlaySFX(Ref<SoundDataSO> soundData, Vec3 position) = 0;
    /// A missing record stands for the database's default platform sound.
    virtual void PlayMovingPlatformStartSFX(Ref<SoundDataSO> soundData) = 0;

    /// Replaces the looping effect. A sequence plays its clips back to back; otherwise one clip loops.
    virtual void PlayLoopingSFX(Ref<SoundDataSO> soundData) = 0;
    virtual void StopLoopingSFX() = 0;

    /// Sets a parameter of the mixer from a linear volume, 0 to 1.
    virtual void SetGroupVolume(const std::string& groupName, float normalizedVolume) = 0;
    /// 0 when the mixer has no such parameter.
    virtual float GetGroupVolume(const std::string& groupName) const = 0;

    virtual bool IsMusicPlaying() const = 0;
};

} // namespace Quillane::Core::Audio
