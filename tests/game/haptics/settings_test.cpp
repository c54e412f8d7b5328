/*
 * Fires the signals that make a phone buzz and reads the presets from the headless device, then
 * checks that the haptic and music switches survive a relaunch.
 */
#include "engine/audio/audio_mixer.hpp"
#include "engine/storage/save_file.hpp"
#include "game/bare_game.hpp"
#include "game/haptics/i_haptic_service.hpp"
#include "platform/headless/headless_device.hpp"

#include <gmock/gmock.h>

namespace Quillane::Haptics {
namespace {

using namespace testing;

class SettingsTest : public Test, public Testing::BareGame {
protected:
    const std::vector<Engine::HapticPreset>& Rumble() const {
        Bus().Fire(PlayerKilledSignal{});
        Bus().Fire(PlayerKilledSignal{});
        Bus().Fire(BounceRequestedSignal{});
        Bus().Fire(LevelCompletedSignal{});
        return Engine::Global<Platform::HeadlessDevice>().Haptics;
    }
};

TEST_F(SettingsTest, SwitchesAreOnAtFirstAndHoldAcrossLaunches) {
    using enum Engine::HapticPreset;
    Boot();
    EXPECT_THAT(Rumble(), ElementsAre(LightImpact, LightImpact, MediumImpact, Success));
    EXPECT_EQ(Resolve<Engine::AudioMixer>().GetFloat("MusicVolumeParam"), 0);
    Resolve<IHapticService>().SetHapticsEnabled(false);
    // Written to the save and not to the mixer, so it is the next launch that must read it.
    Engine::Global<Engine::SaveFile>().Save("MusicEnabled", false);

    Relaunch();
    Boot();
    EXPECT_EQ(Resolve<Engine::AudioMixer>().GetFloat("MusicVolumeParam"), -80);
    EXPECT_EQ(Resolve<Engine::AudioMixer>().GetFloat("SFXVolumeParam"), 0);
    // Empty although the first launch recorded four, so the list starts afresh with a relaunch and
    // the saved switch silences all four signals.
    EXPECT_THAT(Rumble(), IsEmpty());
    Resolve<IHapticService>().SetHapticsEnabled(true);
    EXPECT_THAT(Rumble(), SizeIs(4));
}

} // namespace
} // namespace Quillane::Haptics
