#pragma once

#include "engine/audio/i_audio_output.hpp"
#include "engine/audio/voice_table.hpp"
#include "engine/core/ref.hpp"

#include <span>

namespace Engine {

/// Makes no sound, but lets each clip last as long as it would, in the engine's unscaled time.
class SilentOutput final : public IAudioOutput {
public:
    struct Voice {
        /// Seconds into the clip by now.
        double Position() const;
        bool IsPlaying() const;

        Identity Source;
        Ref<const AudioClip> Clip;
        Playback Settings;
        /// The clip was `MarkPosition` seconds in at the unscaled time `MarkTime`.
        double MarkPosition = 0;
        double MarkTime = 0;
    };

    void Play(Identity source, const AudioClip& clip, const Playback& playback) override;
    void Adjust(Identity source, const Playback& playback) override;
    void Stop(Identity source) override;
    bool IsPlaying(Identity source) const override;

    /// What has been started and not stopped, in no particular order.
    std::span<const Voice> Voices() const { return _voices.All(); }

private:
    VoiceTable<Voice> _voices;
};

} // namespace Engine
