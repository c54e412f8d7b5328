#include "platform/sound/openal_output.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"

#include <AL/al.h>

#include <vector>

namespace Platform {
namespace {

/// World units between the listener and the picture. A sound at the picture's edge comes from about 45 degrees aside.
constexpr float ListenerDistance = 10;

void Apply(ALuint source, const Engine::Playback& playback) {
    alSourcef(source, AL_GAIN, playback.Gain);
    alSourcef(source, AL_PITCH, playback.Pitch);
    alSourcei(source, AL_LOOPING, playback.Loop ? AL_TRUE : AL_FALSE);
    alSource3f(source, AL_POSITION, playback.Offset.x, playback.Offset.y, -ListenerDistance);
}

/// Gives an empty buffer, after one error line, for a clip whose file has gone bad since it was loaded.
ALuint Upload(const Engine::AudioClip& clip) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    try {
        const Engine::WaveFile& file = clip.File();
        const std::vector<std::int16_t> samples = file.ReadSamples();
        alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.SampleRate());
    } catch (const std::runtime_error& failure) {
        Engine::Log::Error(fmt::format("Could not play a clip: {}.", failure.what()), &clip);
    }
    return buffer;
}

} // namespace

OpenAlOutput::~OpenAlOutput() {
    for (const Voice& voice : _voices.All()) {
        alDeleteSources(1, &voice.AlSource);
    }
    for (const auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

void OpenAlOutput::Play(Engine::Identity source, const Engine::AudioClip& clip, const Engine::Playback& playback) {
    PlayFrom(source, clip, playback, 0);
}

void OpenAlOutput::PlayFrom(Engine::Identity source, const Engine::AudioClip& clip, const Engine::Playback& playback,
                            double seconds) {
    Stop(source);
    Handle alSource = 0;
    alGenSources(1, &alSource);
    if (alSource == 0) {
        // Hundreds are sounding already, and one more would not be missed.
        return;
    }
    _voices.Add({source, alSource, playback});
    alSourcei(alSource, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(alSource, AL_REFERENCE_DISTANCE, ListenerDistance);
    alSourcef(alSource, AL_SEC_OFFSET, static_cast<float>(seconds));
    Apply(alSource, playback);
    alSourcePlay(alSource);
}

void OpenAlOutput::Adjust(Engine::Identity source, const Engine::Playback& playback) {
    Voice* voice = _voices.Find(source);
    if (voice && voice->Settings != playback) {
        voice->Settings = playback;
        Apply(voice->AlSource, playback);
    }
}

void OpenAlOutput::Stop(Engine::Identity source) {
    if (const Voice* voice = _voices.Find(source)) {
        alDeleteSources(1, &voice->AlSource);
        _voices.Remove(source);
    }
}

bool OpenAlOutput::IsPlaying(Engine::Identity source) const {
    ALint state = AL_STOPPED;
    if (const Voice* voice = _voices.Find(source)) {
        alGetSourcei(voice->AlSource, AL_SOURCE_STATE, &state);
    }
    return state == AL_PLAYING;
}

OpenAlOutput::Handle OpenAlOutput::BufferOf(const Engine::AudioClip& clip) {
    if (const auto known = _buffers.find(clip.Id()); known != _buffers.end()) {
        return known->second;
    }
    DropBuffersOfEndedClips();
    return _buffers[clip.Id()] = Upload(clip);
}

void OpenAlOutput::DropBuffersOfEndedClips() {
    std::erase_if(_buffers, [](const auto& entry) {
        if (!entry.first.IsAlive()) {
            alDeleteBuffers(1, &entry.second);
        }
        // OpenAL refuses to delete a buffer that is still being played; that one waits for the next time.
        return alIsBuffer(entry.second) == AL_FALSE;
    });
}

} // namespace Platform
