/*
 * Turns group volumes from decibels into sample factors, and lets a mixer set and read them by
 * name through one lookup.
 */
#include "engine/audio/audio_mixer.hpp"

#include "engine/content/fields.hpp"

#include <cmath>

namespace Engine {

void AudioMixerGroup::Describe(Fields& fields) {
    fields("volumeParameter", VolumeParameter);
}

float AudioMixerGroup::Gain() const {
    // Every 20 decibels are a factor of 10: 0 gives 1, -20 gives 0.1, and -80 gives exactly 0.
    return Decibels > SilentDecibels ? std::pow(10.0F, Decibels / 20) : 0;
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", Groups);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Exposing(parameter);
    if (group) {
        group->Decibels = decibels;
    }
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = Exposing(parameter);
    return group ? std::optional(group->Decibels) : std::nullopt;
}

AudioMixerGroup* AudioMixer::Exposing(std::string_view parameter) const {
    for (const Ref<AudioMixerGroup>& group : Groups) {
        // An empty name would match any unexposed group; of two equal names, the first wins.
        if (group && !parameter.empty() && group->VolumeParameter == parameter) {
            return group.Get();
        }
    }
    return nullptr;
}

} // namespace Engine
