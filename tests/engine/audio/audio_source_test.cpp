/*
 * Checks how long sources play when there is no device and only the passing of frames moves the
 * sound on. The clips played last one second, so at 60 frames a second a test can count in frames,
 * and pitch, looping, stopping and replaying are all judged by `IsPlaying`. The last test feeds
 * damaged files to the loader instead.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "support/test_engine.hpp"
#include "support/tone.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    AudioSource& MakeSource() {
        Game.WriteFile("Tone.wav", Testing::ToneWav(1));
        Game.Load("objects: [{name: Speaker, AudioSource: {clip: Tone}}]");
        return Game.Find<AudioSource>("Speaker");
    }

    int FramesUntilSilent(const AudioSource& source) {
        int frames = 0;
        // The limit turns a sound that never ends into a wrong count instead of a hang.
        for (; source.IsPlaying() && frames < 1000; ++frames) {
            Game.Frames();
        }
        return frames;
    }

    Testing::TestEngine Game;
};

TEST_F(AudioSourceTest, WithoutADeviceAClipLastsItsLengthOverItsPitchInUnscaledTime) {
    AudioSource& source = MakeSource();
    Time::SetScale(0);
    source.Play();
    EXPECT_EQ(FramesUntilSilent(source), 60);

    source.Play();
    // Of 60 frames' worth, 19 are played at pitch 1. The next frame takes one or two more, and the
    // 40 or 39 left last 20 frames at pitch 2 either way.
    Game.Frames(19);
    source.Pitch = 2;
    Game.Frames();
    EXPECT_EQ(FramesUntilSilent(source), 20);
}

TEST_F(AudioSourceTest, ALoopPlaysOutItsRoundWhenReleasedAndStopsWithItsObject) {
    AudioSource& source = MakeSource();
    source.Loop = true;
    source.Play();
    // With the single frame below that makes 150, or two and a half rounds, so 30 frames of the
    // third are left.
    Game.Frames(149);
    source.Loop = false;
    Game.Frames();
    EXPECT_EQ(FramesUntilSilent(source), 30);

    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ManySourcesEachKeepTheirOwnVoice) {
    Game.WriteFile("Tone.wav", Testing::ToneWav(1));
    std::string objects;
    for (int i = 0; i < 100; ++i) {
        objects += fmt::format("{{name: Speaker{}, AudioSource: {{clip: Tone}}}}, ", i);
    }
    // Each entry ends in a comma, and YAML allows one after the last.
    Game.Load("objects: [" + objects + "]");
    struct Expected {
        AudioSource* Source;
        int Frames;
        int Start = 0;
    };
    std::vector<Expected> sources;
    for (int i = 0; i < 100; ++i) {
        auto& source = Game.Find<AudioSource>(fmt::format("Speaker{}", i));
        // Lasting 60, 30 and 20 frames.
        source.Pitch = static_cast<float>(1 + i % 3);
        source.Play();
        sources.push_back({&source, 60 / (1 + i % 3)});
    }

    // The latest end is 15 + 60 = 75, so 80 frames see every voice fall silent.
    for (int frame = 0; frame <= 80; ++frame) {
        if (frame == 10) {
            for (int i = 0; i < 100; i += 4) {
                sources[i].Source->Stop();
                sources[i].Frames = 0;
            }
        }
        if (frame == 15) {
            for (int i = 0; i < 100; i += 7) {
                sources[i].Source->Play();
                // Playing again starts the clip from its beginning, whether it was stopped or
                // still sounding. Source 28, stopped at frame 10, has pitch 2 and now sounds from
                // frame 15 up to 45.
                sources[i] = {sources[i].Source, 60 / (1 + i % 3), 15};
            }
        }
        for (const auto& [source, frames, start] : sources) {
            ASSERT_EQ(source->IsPlaying(), frame < start + frames) << source->Object().Name() << " at frame " << frame;
        }
        Game.Frames();
    }
}

TEST_F(AudioSourceTest, AFileThatCannotBePlayedIsAContentErrorThatNamesIt) {
    const std::string good = Testing::ToneWav(0.1);
    const auto patched = [&](std::size_t offset, std::string_view bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    // The zero bytes need their length given, or the view would end before the first of them.
    const std::map<std::string, std::string> files{
        {"Empty", ""},
        {"Text", "This is not a sound at all."},
        {"CutShort", good.substr(0, good.size() / 2)},
        {"EndlessChunk", patched(16, "\xff\xff\xff\xff")},
        {"NoChannels", patched(22, {"\0\0", 2})},
        {"NoRate", patched(24, {"\0\0\0\0", 4})},
        {"EightBit", patched(34, "\x08")},
    };
    for (const auto& [name, bytes] : files) {
        Game.WriteFile(name + ".wav", bytes);
        EXPECT_THAT([&] { Global<Content>().Load<AudioClip>(name); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(name + ".wav: ")));
    }
}

} // namespace
} // namespace Engine
