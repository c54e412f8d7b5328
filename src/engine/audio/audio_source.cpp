/*
 * Ties a component to one voice in the output, named by the component's identity. `Play` starts
 * the voice, `LateUpdate` passes on the current settings, and `_playing` records that a voice is
 * held and must be freed.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/i_audio_output.hpp"
#include "engine/content/fields.hpp"

#include <algorithm>

namespace Engine {
namespace {

constexpr float LowestPitch = 0.01F;

} // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", Clip);
    fields("outputGroup", OutputGroup);
}

void AudioSource::Play() {
    Stop();
    if (Clip && IsLive()) {
        Global<IAudioOutput>().Play(Id(), *Clip, CurrentPlayback());
        _playing = Clip;
    }
}

void AudioSource::Stop() {
    if (_playing) {
        Global<IAudioOutput>().Stop(Id());
        _playing = nullptr;
    }
}

bool AudioSource::IsPlaying() const {
    return _playing && Global<IAudioOutput>().IsPlaying(Id());
}

void AudioSource::LateUpdate() {
    if (IsPlaying()) {
        Global<IAudioOutput>().Adjust(Id(), CurrentPlayback());
    } else {
        // A clip that ended by itself still has its voice, which is freed here.
        Stop();
    }
}

Playback AudioSource::CurrentPlayback() const {
    // Volume 0.5 in a group at -20 decibels gives a gain of 0.05.
    return {
        .Gain = std::clamp(Volume, 0.0F, 1.0F) * (OutputGroup ? OutputGroup->Gain() : 1),
        .Pitch = std::max(Pitch, LowestPitch),
        .Loop = Loop,
        .Offset = Vec2(GetTransform().Position()) * std::clamp(SpatialBlend, 0.0F, 1.0F),
    };
}

} // namespace Engine
