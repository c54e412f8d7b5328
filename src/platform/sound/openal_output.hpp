#pragma once

#include "engine/audio/i_audio_output.hpp"
#include "engine/audio/voice_table.hpp"
#include "platform/sound/openal_context.hpp"

#include <memory>
#include <unordered_map>

namespace Platform {

/// Plays through an open device. A clip's samples are read when it is first played, and kept while the clip lives.
class OpenAlOutput final : public Engine::IAudioOutput {
public:
    explicit OpenAlOutput(std::unique_ptr<OpenAlContext> context) : _context(std::move(context)) {}
    ~OpenAlOutput() override;

    void Play(Engine::Identity source, const Engine::AudioClip& clip, const Engine::Playback& playback) override;
    void Adjust(Engine::Identity source, const Engine::Playback& playback) override;
    void Stop(Engine::Identity source) override;
    bool IsPlaying(Engine::Identity source) const override;

    /// Like `Play`, but from that many seconds into the clip.
    void PlayFrom(Engine::Identity source, const Engine::AudioClip& clip, const Engine::Playback& playback,
                  double seconds);

private:
    /// The name that OpenAL gives to one of its sources or buffers.
    using Handle = unsigned;

    struct Voice {
        Engine::Identity Source;
        Handle AlSource = 0;
        Engine::Playback Settings;
    };

    Handle BufferOf(const Engine::AudioClip& clip);
    void DropBuffersOfEndedClips();

    std::unique_ptr<OpenAlContext> _context;
    Engine::VoiceTable<Voice> _voices;
    std::unordered_map<Engine::Identity, Handle> _buffers;
};

} // namespace Platform
