#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine {

struct Playback;

/// Plays one clip at a time, whatever the time scale. It stops when it is disabled or its object is deactivated.
/// A new `Clip` is heard from the next `Play`; changes to the other settings are heard within the frame.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Plays `Clip` from its beginning. Without a clip, or while it is not live, it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Asset<AudioClip> Clip;
    /// Missing plays straight to the output.
    Ref<AudioMixerGroup> OutputGroup;
    /// From 0 to 1.
    float Volume = 1;
    /// A factor on the speed.
    float Pitch = 1;
    bool Loop = false;
    /// At 0 it is heard from the middle, and at 1 from where its object is.
    float SpatialBlend = 0;

private:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    Playback CurrentPlayback() const;

    /// Set for as long as it has a voice.
    Asset<AudioClip> _playing;
};

} // namespace Engine
