#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/content/prefab.hpp"
#include "engine/di/entry_points.hpp"
#include "game/audio/audio_database_so.hpp"
#include "game/audio/coroutine_runner.hpp"
#include "game/audio/i_audio_service.hpp"
#include "game/utils/engine_names.hpp"

#include <vector>

namespace Quillane::Core::Audio {

/// Plays sounds on sources that outlast every scene. One-shots share a pool, which grows to the largest number of them
/// that have played at once.
class AudioService final : public IAudioService, public Engine::ITickable {
public:
    static constexpr int INITIAL_POOL_SIZE = 10;

    AudioService(Engine::AudioMixer& mixer, AudioDatabaseSO& audioDatabase);

    void PlayMusic(Ref<SoundDataSO> soundData) override;
    void StopMusic() override;
    void PlaySFX(Ref<SoundDataSO> soundData) override { PlaySFX(soundData, Vec3(0), false); }
    void PlaySFX(Ref<SoundDataSO> soundData, Vec3 position) override { PlaySFX(soundData, position, true); }
    /// A record that loops keeps its source, and plays on for the rest of the run.
    void PlaySFX(Ref<SoundDataSO> soundData, Vec3 position, bool is3D);
    void PlayMovingPlatformStartSFX(Ref<SoundDataSO> soundData) override;
    void PlayLoopingSFX(Ref<SoundDataSO> soundData) override;
    void StopLoopingSFX() override;
    void SetGroupVolume(const std::string& groupName, float normalizedVolume) override;
    float GetGroupVolume(const std::string& groupName) const override;
    bool IsMusicPlaying() const override { return _musicSource && _musicSource->IsPlaying(); }

    /// Takes finished one-shots back into the pool.
    void Tick() override;

private:
    Engine::AudioSource& CreateSource(std::string name) const;
    Engine::AudioSource& TakeSfxSource();
    void ReturnSfxSource(Engine::AudioSource& source);

    Engine::AudioMixer& _mixer;
    AudioDatabaseSO& _audioDatabase;
    Engine::Prefab<Engine::AudioSource> _audioSourcePrefab{"AudioSourcePrefab"};
    /// Its object outlasts every scene, and holds the sources.
    Ref<CoroutineRunner> _coroutineRunner;
    /// Idle and inactive, the longest idle first.
    std::vector<Ref<Engine::AudioSource>> _sfxSourcePool;
    std::vector<Ref<Engine::AudioSource>> _activeSfxSources;
    Ref<Engine::AudioSource> _musicSource;
    Ref<Engine::AudioSource> _loopingSfxSource;
    /// Runs while the looping effect is one that plays its clips in turn.
    Routine _sequentialSfxCoroutine;
};

} // namespace Quillane::Core::Audio
