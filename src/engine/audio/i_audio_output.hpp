#pragma once

#include "engine/core/math.hpp"
#include "engine/core/tracked.hpp"

namespace Engine {

class AudioClip;

/// How a clip is to be heard at this moment.
struct Playback {
    /// A factor on the samples, with the mixer's share in it.
    float Gain = 1;
    /// A factor on the speed, above 0.
    float Pitch = 1;
    bool Loop = false;
    /// Where the sound is, in world units. The listener faces the origin, about which every scene is laid out.
    Vec2 Offset;

    bool operator==(const Playback&) const = default;
};

/// Where sound goes: `Global<IAudioOutput>()`. Each source has at most one voice, named by the source's identity.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Plays the clip from its beginning, in place of whatever that source played.
    virtual void Play(Identity source, const AudioClip& clip, const Playback& playback) = 0;
    /// Called in every frame for each source that plays.
    virtual void Adjust(Identity source, const Playback& playback) = 0;
    /// Frees the source's voice, if it has one. Also due after a clip has ended by itself.
    virtual void Stop(Identity source) = 0;
    virtual bool IsPlaying(Identity source) const = 0;
};

} // namespace Engine
