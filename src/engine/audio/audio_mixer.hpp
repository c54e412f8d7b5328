#pragma once

#include "engine/content/record.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Sources whose loudness is set together: `!AudioMixerGroup {volumeParameter: MusicVolumeParam}`.
class AudioMixerGroup final : public Record {
public:
    /// At this volume and below, nothing at all is heard.
    static constexpr float SilentDecibels = -80;

    void Describe(Fields& fields) override;

    /// The factor on the samples of its sources.
    float Gain() const;

    /// The name under which a mixer exposes `Decibels`; empty when it is not exposed.
    std::string VolumeParameter;
    float Decibels = 0;
};

/// Exposes the volumes of its groups by name: `!AudioMixer {groups: [MusicGroup, SfxGroup]}`.
class AudioMixer final : public Record {
public:
    void Describe(Fields& fields) override;

    /// Sets an exposed volume, which playing sources follow within the frame. False when there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    /// An exposed volume in decibels; none when there is no such parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;

    std::vector<Ref<AudioMixerGroup>> Groups;

private:
    AudioMixerGroup* Exposing(std::string_view parameter) const;
};

} // namespace Engine
