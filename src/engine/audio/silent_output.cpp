/*
 * Works out each voice's position from a mark, the place in the clip at a known time, instead of
 * advancing it every frame. `Adjust` moves the mark when settings change, so a new pitch counts
 * only from then on.
 */
#include "engine/audio/silent_output.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/time.hpp"

#include <cmath>

namespace Engine {

double SilentOutput::Voice::Position() const {
    // Marked at 2 seconds, 3 seconds ago, at pitch 2, it is at 8; looping a 5-second clip, at 3.
    const double position = MarkPosition + (Time::UnscaledNow() - MarkTime) * Settings.Pitch;
    return Settings.Loop ? std::fmod(position, Clip->Seconds()) : position;
}

bool SilentOutput::Voice::IsPlaying() const {
    return Clip && (Settings.Loop || Position() < Clip->Seconds() - Clock::Tolerance);
}

void SilentOutput::Play(Identity source, const AudioClip& clip, const Playback& playback) {
    Stop(source);
    _voices.Add({.Source = source, .Clip = &clip, .Settings = playback, .MarkTime = Time::UnscaledNow()});
}

void SilentOutput::Adjust(Identity source, const Playback& playback) {
    Voice* voice = _voices.Find(source);
    if (voice && voice->Settings != playback && voice->IsPlaying()) {
        // Read before the time and settings change, since it depends on both.
        voice->MarkPosition = voice->Position();
        voice->MarkTime = Time::UnscaledNow();
        voice->Settings = playback;
    }
}

void SilentOutput::Stop(Identity source) {
    _voices.Remove(source);
}

bool SilentOutput::IsPlaying(Identity source) const {
    const Voice* voice = _voices.Find(source);
    return voice && voice->IsPlaying();
}

} // namespace Engine
