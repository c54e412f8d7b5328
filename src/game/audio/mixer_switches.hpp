#pragma once

#include "engine/audio/audio_mixer.hpp"

namespace Quillane::Core::Audio {

inline constexpr const char* MusicVolumeParam = "MusicVolumeParam";
inline constexpr const char* SFXVolumeParam = "SFXVolumeParam";

/// Has the group behind one of those parameters heard in full, or not at all.
inline void SwitchGroup(Engine::AudioMixer& mixer, std::string_view parameter, bool isOn) {
    mixer.SetFloat(parameter, isOn ? 0 : Engine::AudioMixerGroup::SilentDecibels);
}

} // namespace Quillane::Core::Audio
