/*
 * Runs an audio source in the test engine and measures the samples that come out, in seconds of
 * sound and peak per ear. The output receives its device through a promise, so each test chooses
 * whether the device is there from the start, comes late or is absent. Game frames and rendered
 * samples advance in step, a sixtieth of a second at a time.
 */
#include "platform/sound/speaker_output.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/content.hpp"
#include "support/test_engine.hpp"
#include "support/tone.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace Platform {
namespace {

using namespace Engine;

constexpr int SampleRate = 48000;
constexpr float Audible = 0.01F;

/// A second of tone, mixed by the real OpenAL through its loopback device.
class SpeakerOutputTest : public testing::Test {
protected:
    struct Heard {
        double Seconds = 0;
        float LeftPeak = 0;
        float RightPeak = 0;
    };

    SpeakerOutputTest() {
        Provide<IAudioOutput>(std::make_shared<SpeakerOutput>(_opening.get_future()));
        Game.WriteFile("Tone.wav", Testing::ToneWav(1));
        Game.Write("ToneGroup", "!AudioMixerGroup {volumeParameter: ToneVolume}");
        Game.Write("ToneMixer", "!AudioMixer {groups: [ToneGroup]}");
        Game.Load("objects: [{name: Speaker, position: [8, 0], AudioSource: {clip: Tone, outputGroup: ToneGroup}}]");
        _source = &Game.Find<AudioSource>("Speaker");
    }

    void OpenDevice() {
        std::unique_ptr<OpenAlContext> context = OpenAlContext::OpenLoopback(SampleRate);
        _device = context.get();
        // A promise takes one value, so a test may open the device once; the pointer is kept
        // beforehand because ownership goes to the output.
        _opening.set_value(std::move(context));
    }

    // Needs an open device. A frame counts as heard if it holds a sample above Audible, so Seconds
    // comes in steps of 1/60, about 0.017, which the usual tolerance of 0.02 allows for.
    Heard Listen(double seconds) {
        Heard heard;
        std::array<float, 2 * SampleRate / 60> samples{};
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Game.Frames();
            _device->Render(samples);
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.LeftPeak = std::max(heard.LeftPeak, std::abs(samples[i]));
                heard.RightPeak = std::max(heard.RightPeak, std::abs(samples[i + 1]));
            }
            heard.Seconds += std::ranges::max(samples) > Audible ? 1.0 / 60 : 0;
        }
        return heard;
    }

    Heard PlayThrough() {
        _source->Play();
        // Longer than the clip's one second, so that its end is heard too.
        return Listen(1.25);
    }

    Testing::TestEngine Game;
    std::promise<std::unique_ptr<OpenAlContext>> _opening;
    OpenAlContext* _device = nullptr;
    AudioSource* _source = nullptr;
};

TEST_F(SpeakerOutputTest, AClipAtPitchTwoLastsHalfAsLongAndALoopGoesOnUntilStopped) {
    OpenDevice();
    EXPECT_NEAR(PlayThrough().Seconds, 1, 0.02);
    _source->Pitch = 2;
    EXPECT_NEAR(PlayThrough().Seconds, 0.5, 0.02);
    EXPECT_FALSE(_source->IsPlaying());

    _source->Loop = true;
    EXPECT_NEAR(PlayThrough().Seconds, 1.25, 0.02);
    _source->Stop();
    EXPECT_NEAR(Listen(0.5).Seconds, 0, 0.02);
}

TEST_F(SpeakerOutputTest, APlayingSourceFollowsItsGroupDownToSilence) {
    OpenDevice();
    const Ref<AudioMixer> mixer = Global<Content>().FindRecord<AudioMixer>("ToneMixer");
    const auto peakAt = [&](float decibels) {
        EXPECT_TRUE(mixer->SetFloat("ToneVolume", decibels));
        // OpenAL fades a change in.
        Listen(0.1);
        return Listen(0.1).LeftPeak;
    };
    _source->Play();

    const float full = peakAt(0);
    EXPECT_GT(full, 0.2F);
    // Minus 6.02 decibels is a gain of 10^(-6.02/20), or 0.5.
    EXPECT_NEAR(peakAt(-6.02F), full / 2, 0.01F);
    // As plain gain, -80 decibels would leave a ten-thousandth of the level; exact zero means that
    // this volume mutes. The three peaks take 0.6 seconds, so the clip is still running.
    EXPECT_EQ(peakAt(-80), 0);
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_EQ(mixer->GetFloat("ToneVolume"), -80);
    EXPECT_FALSE(mixer->SetFloat("Unknown", 0) || mixer->GetFloat("Unknown"));
}

TEST_F(SpeakerOutputTest, OnlyASpatialSourceIsHeardFromItsSide) {
    OpenDevice();
    const Heard flat = PlayThrough();
    _source->SpatialBlend = 1;
    const Heard spatial = PlayThrough();

    EXPECT_NEAR(flat.LeftPeak, flat.RightPeak, 0.001F);
    EXPECT_GT(spatial.RightPeak, 2 * spatial.LeftPeak);
}

TEST_F(SpeakerOutputTest, ADeviceThatOpensLateTakesOverWhereTheClipHasGot) {
    _source->Play();
    Game.Run(0.75);
    EXPECT_TRUE(_source->IsPlaying());

    OpenDevice();
    // The clip has run 0.75 of its second unheard, so a quarter is left.
    EXPECT_NEAR(Listen(1).Seconds, 0.25, 0.04);
}

TEST_F(SpeakerOutputTest, WithoutADeviceItWarnsOnceAndKeepsTime) {
    _opening.set_value(nullptr);
    _source->Play();
    Game.Run(0.9);
    EXPECT_TRUE(_source->IsPlaying());
    Game.Run(0.2);
    EXPECT_FALSE(_source->IsPlaying());

    // A second play must not warn again.
    _source->Play();
    EXPECT_EQ(Game.Log.Count("warning: No sound device"), 1);
}

} // namespace
} // namespace Platform
