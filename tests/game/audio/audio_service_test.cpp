/*
 * Sounds are requested through the audio service or by signals on the bus, and the outcome is read
 * from the audio sources in the world: which clips play, at what pitch, and how many sources
 * exist. The clips last 0.2 s, so the waits are chosen to fall inside a clip or after its end.
 * Records and clips are written before Boot, which starts the game that uses them.
 */
#include "game/audio/audio_service.hpp"

#include "game/bare_game.hpp"
#include "support/tone.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace Quillane::Core::Audio {
namespace {

using namespace testing;
using Engine::AudioSource;

class AudioServiceTest : public Test, public Testing::BareGame {
protected:
    AudioServiceTest() {
        for (const char* clip : {"A.wav", "B.wav", "C.wav"}) {
            WriteFile(clip, Testing::ToneWav(0.2));
        }
        Write("InTurn", "!SoundDataSO {order: Sequence, clips: [A, B, C]}");
        // A speed of 2 with a variation of 0.5 allows pitches from 1 to 3, that is 2 × 0.5 to 2 ×
        // 1.5.
        Write("Wobbly", "!SoundDataSO {clips: [A], playbackSpeed: 2, playbackSpeedVariation: 0.5}");
        Write("Silent", "!SoundDataSO {}");
        Boot();
    }

    IAudioService& Service() const { return Resolve<IAudioService>(); }
    static Ref<SoundDataSO> Sound(std::string_view name) { return Record<SoundDataSO>(name); }
    static std::vector<Ref<AudioSource>> Sources() {
        return Engine::Global<Engine::World>().FindComponents<AudioSource>();
    }
    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const Ref<AudioSource>& source : Sources()) {
            if (source->IsPlaying()) {
                clips.push_back(source->Clip->Name());
            }
        }
        return clips;
    }
};

TEST_F(AudioServiceTest, ThePoolGrowsOnlyToTheLargestBurstAndPitchesVary) {
    const std::size_t atFirst = Sources().size();
    std::vector<float> pitches;
    for (int burst = 0; burst < 3; ++burst) {
        for (int i = 0; i < 11; ++i) {
            Service().PlaySFX(Sound("Wobbly"));
        }
        EXPECT_THAT(Playing(), SizeIs(11));
        for (const Ref<AudioSource>& source : Sources()) {
            if (source->IsPlaying()) {
                pitches.push_back(source->Pitch);
            }
        }
        Wait(0.3);
        EXPECT_THAT(Playing(), IsEmpty());
        // Eleven sounds at once need one source more than was there at first. Later bursts reuse
        // the same sources, so the count must not rise again.
        EXPECT_EQ(Sources().size(), atFirst + 1);
    }
    // With 33 pitches gathered, the lowest and the highest should fall into the outer quarters of
    // the range from 1 to 3.
    EXPECT_THAT(std::ranges::min(pitches), AllOf(Ge(1), Lt(1.5)));
    EXPECT_THAT(std::ranges::max(pitches), AllOf(Gt(2.5), Le(3)));
}

TEST_F(AudioServiceTest, ALoopingSequenceGoesOnFromTheRecordsLastClipUntilItIsStopped) {
    Service().PlaySFX(Sound("InTurn"));
    Wait(0.3);
    // The one-shot before has used up A, and the record remembers that, so the loop begins with B.
    Service().PlayLoopingSFX(Sound("InTurn"));
    Wait(0.1);
    for (const char* clip : {"B", "C", "A", "B"}) {
        EXPECT_THAT(Playing(), ElementsAre(clip));
        // A record without clips leaves the running loop alone. The checks fall 0.1, 0.3, 0.5 and
        // 0.7 s into the loop, each in the middle of a clip.
        Service().PlayLoopingSFX(Sound("Silent"));
        Wait(0.2);
    }
    Service().StopLoopingSFX();
    Frames(2);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioServiceTest, ALoopingClipReplacesASequenceAndKeepsItsSpeed) {
    Service().PlayLoopingSFX(Sound("InTurn"));
    Service().PlayLoopingSFX(Sound("Wobbly"));
    Wait(1.1);
    EXPECT_THAT(Playing(), ElementsAre("A"));
    // Looping uses the plain speed of 2, without the variation that one-shots get.
    EXPECT_EQ(Find<AudioSource>("LoopingSfxSource").Pitch, 2);
}

TEST_F(AudioServiceTest, SignalsAndMissingRecordsPlayTheDatabasesSounds) {
    Bus().Fire(PlayerKilledSignal{});
    Bus().Fire(LevelCompletedSignal{});
    Bus().Fire(PlaySoundSignal{});
    Bus().Fire(PlaySoundSignal{.SoundToPlay = Sound("InTurn")});
    Service().PlayMovingPlatformStartSFX(nullptr);
    Service().PlayMusic(Sound("Silent"));
    // Six requests give four sounds: the signal without a sound and the music without clips stay
    // silent, while the platform start falls back on its default clip.
    EXPECT_THAT(Playing(), ElementsAre("Death", "LevelComplete", "A", "PlatformStart"));
}

TEST_F(AudioServiceTest, GroupVolumesAreLinearOutsideAndDecibelsInTheMixer) {
    // Half the volume is 20 × log10(0.5) = -6.02 dB. Zero has no logarithm and is held at -80 dB,
    // as are negative volumes, which read back as 0.
    for (const auto& [volume, decibels] : {std::pair{1.0F, 0.0F}, {0.5F, -6.02F}, {0.0F, -80.0F}, {-1.0F, -80.0F}}) {
        Service().SetGroupVolume("SFXVolumeParam", volume);
        EXPECT_NEAR(*Resolve<Engine::AudioMixer>().GetFloat("SFXVolumeParam"), decibels, 0.01);
        EXPECT_NEAR(Service().GetGroupVolume("SFXVolumeParam"), std::max(volume, 0.0F), 0.001);
    }
    EXPECT_EQ(Service().GetGroupVolume("Nonsense"), 0);
}

} // namespace
} // namespace Quillane::Core::Audio
