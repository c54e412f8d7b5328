#include "game/audio/sound_data_so.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/content/fields.hpp"
#include "engine/core/random.hpp"

#include <fmt/core.h>

namespace Quillane::Core::Audio {
namespace {

void ReadInRange(Engine::Fields& fields, std::string_view name, float& value, float min, float max) {
    fields(name, value);
    if (value < min || value > max) {
        fields.Fail(name, fmt::format("it must be from {} to {}", min, max));
    }
}

} // namespace

void SoundDataSO::Describe(Engine::Fields& fields) {
    fields("order", Order);
    fields("clips", Clips);
    fields("mixerGroup", MixerGroup);
    ReadInRange(fields, "volume", Volume, 0, 1);
    ReadInRange(fields, "playbackSpeed", PlaybackSpeed, 0.1F, 3);
    ReadInRange(fields, "playbackSpeedVariation", PlaybackSpeedVariation, 0, 0.5F);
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
    _lastPlayedIndex = (_lastPlayedIndex + 1) % count;
    return Clips[_lastPlayedIndex];
}

} // namespace Quillane::Core::Audio
