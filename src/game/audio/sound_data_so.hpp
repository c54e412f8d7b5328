#pragma once

#include "engine/content/asset.hpp"
#include "engine/core/enum_names.hpp"
#include "game/utils/engine_names.hpp"

#include <vector>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
} // namespace Engine

namespace Quillane::Core::Audio {

/// A sound: its clips, and how they are played.
class SoundDataSO : public Record {
public:
    enum class PlaybackOrder { Random, Sequence };
    friend constexpr auto EnumNames(PlaybackOrder) { return Engine::Names("Random", "Sequence"); }

    void Describe(Fields& fields) override;

    /// Null when there are no clips, or the chosen entry is empty. All users of the record share one sequence.
    Engine::Asset<Engine::AudioClip> GetNextClip();

    PlaybackOrder Order = PlaybackOrder::Random;
    std::vector<Engine::Asset<Engine::AudioClip>> Clips;
    /// Without one, the sound bypasses the mixer.
    Ref<Engine::AudioMixerGroup> MixerGroup;
    float Volume = 1;
    /// A factor on speed and pitch.
    float PlaybackSpeed = 1;
    /// By how much of itself the speed of a one-shot may differ, either way.
    float PlaybackSpeedVariation = 0;
    bool Loop = false;

private:
    int _lastPlayedIndex = -1;
};

} // namespace Quillane::Core::Audio
