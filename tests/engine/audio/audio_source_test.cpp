#include "engine/audio/audio_source.hpp"

#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "support/test_engine.hpp"
#include "support/tone.hpp"

#include <gmock/gmock.h>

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
    Game.Frames(19);
    source.Pitch = 2;
    Game.Frames();
    EXPECT_EQ(FramesUntilSilent(source), 20);
}

TEST_F(AudioSourceTest, ALoopPlaysOutItsRoundWhenReleasedAndStopsWithItsObject) {
    AudioSource& source = MakeSource();
    source.Loop = true;
    source.Play();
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

TEST_F(AudioSourceTest, AFileThatCannotBePlayedIsAContentErrorThatNamesIt) {
    const std::string good = Testing::ToneWav(0.1);
    const auto patched = [&](std::size_t offset, std::string_view bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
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
