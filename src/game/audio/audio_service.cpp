/*
 * Plays sounds through audio sources that all sit under one kept object: one for music, one for
 * the looping effect and a pool for one-shots. A one-shot takes a source from the pool, or a new
 * one when the pool is empty, and is then listed as active. Tick moves finished sources back, so
 * without regular ticks each further one-shot would end up creating a source. Group volumes are
 * linear for callers and decibels in the mixer.
 */
#include "game/audio/audio_service.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quillane::Core::Audio {
namespace {

using Engine::AudioSource;

/// The linear volume of -80 dB, which is silence.
constexpr float LowestVolume = 0.0001F;
constexpr const char* SfxSourceName = "SfxSource";

// Moves a sequence on by one clip, so call it once for each play and keep the result.
Engine::Asset<Engine::AudioClip> NextClipOf(Ref<SoundDataSO> sound) {
    return sound ? sound->GetNextClip() : nullptr;
}

void Play(AudioSource& source, const SoundDataSO& sound, Engine::Asset<Engine::AudioClip> clip, bool loop,
          float speedFactor = 1) {
    source.Clip = std::move(clip);
    source.OutputGroup = sound.MixerGroup;
    source.Volume = sound.Volume;
    source.Pitch = sound.PlaybackSpeed * speedFactor;
    source.Loop = loop;
    source.Play();
}

Routine PlayInTurn(CoroutineRunner& /*owner*/, Ref<AudioSource> source, Ref<SoundDataSO> sound) {
    while (auto clip = NextClipOf(sound)) {
        // Not looped, even if the record asks for it: a looping clip would not finish by itself,
        // and the wait below would hold the sequence on it.
        Play(*source, *sound, std::move(clip), false);
        // Waits at least one frame before it looks, so clips that end at once can't keep the outer
        // loop spinning within a single frame.
        do {
            co_await Engine::NextFrame();
        } while (source->IsPlaying());
    }
}

} // namespace

AudioService::AudioService(Engine::AudioMixer& mixer, AudioDatabaseSO& audioDatabase)
    : _mixer(mixer), _audioDatabase(audioDatabase) {
    // The host and its runner come first, because CreateSource puts every source under the
    // runner's object.
    GameObject& host = Engine::Global<Engine::World>().CreateKeptObject("[AudioService Coroutine Runner]");
    _coroutineRunner = &host.AddComponent<CoroutineRunner>();
    _activeSfxSources.reserve(INITIAL_POOL_SIZE);
    for (int i = 0; i < INITIAL_POOL_SIZE; ++i) {
        ReturnSfxSource(CreateSource(SfxSourceName));
    }
    _musicSource = &CreateSource("MusicSource");
    _loopingSfxSource = &CreateSource("LoopingSfxSource");
}

void AudioService::PlayMusic(Ref<SoundDataSO> soundData) {
    if (auto clip = NextClipOf(soundData)) {
        Play(*_musicSource, *soundData, std::move(clip), soundData->Loop);
    }
}

void AudioService::StopMusic() {
    if (_musicSource) {
        _musicSource->Stop();
    }
}

void AudioService::PlaySFX(Ref<SoundDataSO> soundData, Vec3 position, bool is3D) {
    auto clip = NextClipOf(soundData);
    if (!clip) {
        return;
    }
    AudioSource& source = TakeSfxSource();
    source.GetTransform().SetPosition(position);
    source.SpatialBlend = is3D ? 1 : 0;
    const float variation = soundData->PlaybackSpeedVariation;
    // The factor lies around 1: a variation of 0.1 gives 0.9 to 1.1, so a record with a speed of 2
    // plays at a pitch between 1.8 and 2.2.
    Play(source, *soundData, std::move(clip), soundData->Loop, 1 + Engine::Random::Range(-variation, variation));
    _activeSfxSources.emplace_back(&source);
}

void AudioService::PlayMovingPlatformStartSFX(Ref<SoundDataSO> soundData) {
    PlaySFX(soundData ? soundData : _audioDatabase.DefaultPlatformMovingSound);
}

void AudioService::PlayLoopingSFX(Ref<SoundDataSO> soundData) {
    if (!soundData || soundData->Clips.empty()) {
        return;
    }
    // The old routine has to end before the source gets a new clip, or it would go on putting its
    // own clips on the same source.
    StopLoopingSFX();
    if (soundData->Order == SoundDataSO::PlaybackOrder::Sequence) {
        _sequentialSfxCoroutine = PlayInTurn(*_coroutineRunner, _loopingSfxSource, soundData);
    } else if (auto clip = soundData->GetNextClip()) {
        Play(*_loopingSfxSource, *soundData, std::move(clip), true);
    }
}

void AudioService::StopLoopingSFX() {
    _sequentialSfxCoroutine.Stop();
    if (_loopingSfxSource) {
        _loopingSfxSource->Stop();
    }
}

void AudioService::SetGroupVolume(const std::string& groupName, float normalizedVolume) {
    // 1 becomes 0 dB and 0.5 about -6 dB. The floor keeps 0 away from the logarithm, which would
    // be minus infinity, and turns it into -80 dB.
    _mixer.SetFloat(groupName, 20 * std::log10(std::max(normalizedVolume, LowestVolume)));
}

float AudioService::GetGroupVolume(const std::string& groupName) const {
    const std::optional<float> decibels = _mixer.GetFloat(groupName);
    // The reverse of SetGroupVolume: -20 dB gives 0.1. A group that was set to 0 reads back as
    // 0.0001 because of the floor there.
    return decibels ? std::pow(10.0F, *decibels / 20) : 0;
}

void AudioService::Tick() {
    // Runs from the back, so that erasing an entry shifts only those already visited.
    for (auto i = std::ssize(_activeSfxSources) - 1; i >= 0; --i) {
        if (AudioSource& source = *_activeSfxSources[i]; !source.IsPlaying() && !source.Loop) {
            ReturnSfxSource(source);
            _activeSfxSources.erase(_activeSfxSources.begin() + i);
        }
    }
}

AudioSource& AudioService::CreateSource(std::string name) const {
    AudioSource& source = _audioSourcePrefab.InstantiateUnder(_coroutineRunner->Object());
    source.Object().SetName(std::move(name));
    return source;
}

AudioSource& AudioService::TakeSfxSource() {
    if (_sfxSourcePool.empty()) {
        return CreateSource(SfxSourceName);
    }
    AudioSource& source = *_sfxSourcePool.front();
    _sfxSourcePool.erase(_sfxSourcePool.begin());
    source.Object().SetActive(true);
    return source;
}

// Serves new sources as well as finished ones: the constructor fills the pool through it. Adding
// at the back while TakeSfxSource takes from the front keeps the longest idle first.
void AudioService::ReturnSfxSource(AudioSource& source) {
    source.Stop();
    source.Clip = nullptr;
    source.Object().SetActive(false);
    _sfxSourcePool.emplace_back(&source);
}

} // namespace Quillane::Core::Audio
