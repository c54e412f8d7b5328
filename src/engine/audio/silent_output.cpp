#include "engine/audio/silent_output.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

double SilentOutput::Voice::Position() const {
    const double position = MarkPosition + (Time::UnscaledNow() - MarkTime) * Settings.Pitch;
    return Settings.Loop ? std::fmod(position, Clip->Seconds()) : position;
}

bool SilentOutput::Voice::IsPlaying() const {
    return Clip && (Settings.Loop || Position() < Clip->Seconds() - Clock::Tolerance);
}

SilentOutput::SilentOutput() {
    constexpr std::size_t EnoughForALevel = 32;
    _voices.reserve(EnoughForALevel);
}

void SilentOutput::Play(Identity source, const AudioClip& clip, const Playback& playback) {
    Stop(source);
    _voices.push_back({.Source = source, .Clip = &clip, .Settings = playback, .MarkTime = Time::UnscaledNow()});
}

void SilentOutput::Adjust(Identity source, const Playback& playback) {
    for (Voice& voice : _voices) {
        if (voice.Source == source && voice.Settings != playback && voice.IsPlaying()) {
            voice.MarkPosition = voice.Position();
            voice.MarkTime = Time::UnscaledNow();
            voice.Settings = playback;
        }
    }
}

void SilentOutput::Stop(Identity source) {
    std::erase_if(_voices, [&](const Voice& voice) { return voice.Source == source; });
}

bool SilentOutput::IsPlaying(Identity source) const {
    return std::ranges::any_of(_voices,
                               [&](const Voice& voice) { return voice.Source == source && voice.IsPlaying(); });
}

} // namespace Engine
