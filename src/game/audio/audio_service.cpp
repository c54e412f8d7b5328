#include "game/audio/audio_service.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quillane::Core::Audio {
namespace {

using Engine::AudioSource;
using Engine::Ref;

/// The linear volume of -80 dB, which is silence.
constexpr float LowestVolume = 0.0001F;

AudioSource& CreateSource(std::string name) {
    return Engine::Global<Engine::World>().CreateKeptObject(std::move(name)).AddComponent<AudioSource>();
}

AudioSource& CreateSfxSource() {
    return CreateSource("SfxSource");
}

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

} // namespace

AudioService::AudioService(Engine::AudioMixer& mixer, AudioDatabaseSO& audioDatabase)
    : _mixer(mixer), _audioDatabase(audioDatabase) {
    _activeSfxSources.reserve(INITIAL_POOL_SIZE);
    for (int i = 0; i < INITIAL_POOL_SIZE; ++i) {
        ReturnSfxSource(CreateSfxSource());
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

void AudioService::PlaySFX(Ref<SoundDataSO> soundData, Engine::Vec3 position, bool is3D) {
    auto clip = NextClipOf(soundData);
    if (!clip) {
        return;
    }
    AudioSource& source = TakeSfxSource();
    source.GetTransform().SetPosition(position);
    source.SpatialBlend = is3D ? 1 : 0;
    const float variation = soundData->PlaybackSpeedVariation;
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
    StopLoopingSFX();
    if (soundData->Order == SoundDataSO::PlaybackOrder::Sequence) {
        _sequence = soundData;
        PlayNextOfSequence();
    } else if (auto clip = soundData->GetNextClip()) {
        Play(*_loopingSfxSource, *soundData, std::move(clip), true);
    }
}

void AudioService::StopLoopingSFX() {
    _sequence = nullptr;
    if (_loopingSfxSource) {
        _loopingSfxSource->Stop();
    }
}

void AudioService::SetGroupVolume(const std::string& groupName, float normalizedVolume) {
    _mixer.SetFloat(groupName, 20 * std::log10(std::max(normalizedVolume, LowestVolume)));
}

float AudioService::GetGroupVolume(const std::string& groupName) const {
    const std::optional<float> decibels = _mixer.GetFloat(groupName);
    return decibels ? std::pow(10.0F, *decibels / 20) : 0;
}

void AudioService::Tick() {
    for (auto i = std::ssize(_activeSfxSources) - 1; i >= 0; --i) {
        if (AudioSource& source = *_activeSfxSources[i]; !source.IsPlaying() && !source.Loop) {
            ReturnSfxSource(source);
            _activeSfxSources.erase(_activeSfxSources.begin() + i);
        }
    }
    if (_sequence && !_loopingSfxSource->IsPlaying()) {
        PlayNextOfSequence();
    }
}

AudioSource& AudioService::TakeSfxSource() {
    if (_sfxSourcePool.empty()) {
        return CreateSfxSource();
    }
    AudioSource& source = *_sfxSourcePool.front();
    _sfxSourcePool.erase(_sfxSourcePool.begin());
    source.Object().SetActive(true);
    return source;
}

void AudioService::ReturnSfxSource(AudioSource& source) {
    source.Stop();
    source.Clip = nullptr;
    source.Object().SetActive(false);
    _sfxSourcePool.emplace_back(&source);
}

void AudioService::PlayNextOfSequence() {
    if (auto clip = _sequence->GetNextClip()) {
        Play(*_loopingSfxSource, *_sequence, std::move(clip), false);
    } else {
        _sequence = nullptr;
    }
}

} // namespace Quillane::Core::Audio
