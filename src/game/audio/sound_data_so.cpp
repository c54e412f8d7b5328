/*
 * Reads a sound record from content, with its numbers tied to fixed ranges, and picks a clip for
 * each play, either at random or in turn.
 */
#include "game/audio/sound_data_so.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/content/ranged_fields.hpp"
#include "engine/core/random.hpp"

namespace Quillane::Core::Audio {

void SoundDataSO::Describe(Fields& fields) {
    fields("order", Order);
    fields("clips", Clips);
    fields("mixerGroup", MixerGroup);
    Engine::ReadInRange(fields, "volume", Volume, 0, 1);
    Engine::ReadInRange(fields, "playbackSpeed", PlaybackSpeed, 0.1F, 3);
    Engine::ReadInRange(fields, "playbackSpeedVariation", PlaybackSpeedVariation, 0, 0.5F);
    fields("loop", Loop);
}

Engine::Asset<Engine::AudioClip> SoundDataSO::GetNextClip() {
    if (Clips.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(Clips.size());
    if (Order == PlaybackOrder::Random) {
        return Clips[Engine::Random::Below(count)];
    }
    // Starting from -1, three clips give 0, 1, 2 and then 0 again. The remainder also keeps the
    // index valid if the list has become shorter since the last call.
    _lastPlayedIndex = (_lastPlayedIndex + 1) % count;
    return Clips[_lastPlayedIndex];
}

} // namespace Quillane::Core::Audio
