/*
 * Plays the running game through scripts of newline-separated commands such as "click", "tap",
 * "touch", "wait" and "until", and checks the rating prompt, the options, the button sounds and
 * the developer menu. After a script, a test reads back what is on screen, which URLs and haptics
 * the device recorded, what was logged and how fast time runs. Launch starts the game again within
 * a test while its save stays, so the steps build on each other and their order matters. Many
 * presses are double clicks, to show that the second click does no harm.
 */
#include "engine/audio/audio_mixer.hpp"
#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/save_file.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_stack.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/widgets.hpp"
#include "game/popups/base_popup.hpp"
#include "game/ui/common/ui_button_sound.hpp"
#include "play/flows/flow_fixture.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

class MenuFlowTest : public Testing::FlowFixture {
protected:
    // Jumps straight to the level's scene, so a test can ask about level 4, 14 or 25 without
    // playing the ones between.
    bool IsRatingAskedIn(int level) {
        Play(fmt::format("scene Level_{}_Data\nwait 0.2", level));
        return IsShown("RatingPopup");
    }

    static bool HasRated() { return Engine::Global<Engine::SaveFile>().Load("HasRatedApp", false); }

    /// Taps at that place, in fractions of the screen.
    void Tap(int times, const std::string& place = "0.5 0.9") {
        // Each tap is a full press and release of the same finger. The script names no pause
        // between taps, which matters where they have to follow each other quickly.
        for (int tap = 0; tap < times; ++tap) {
            Play(fmt::format("touch 1 down {}\ntouch 1 up", place));
        }
    }
};

TEST_F(MenuFlowTest, TheRatingPromptComesBackUntilItHasLedToAReview) {
    EXPECT_FALSE(IsRatingAskedIn(4));
    // Level 4 does not ask. Winning it leads to level 5, where the prompt is up and its
    // SubmitButton can be clicked.
    Win();
    Play("until scene Level_5_Data\nclick SubmitButton\nwait 0.08");
    // Submitting without a star shakes the popup instead of closing it. The short wait catches the
    // container away from its resting place; the longer one after it lets the shake end.
    EXPECT_GT(glm::length(Shown("ContainerRect").GetTransform().LocalPosition()), 1);
    Play("wait 1");
    Play("click BackgroundButton\nuntil hidden RatingPopup");
    // Dismissing the prompt must leave time running at full speed and must not open a page.
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_THAT(Device().OpenedUrls, testing::IsEmpty());

    // The dismissal in level 5 did not count as a rating, so level 15 asks again, while level 14
    // does not.
    EXPECT_FALSE(IsRatingAskedIn(14));
    ASSERT_TRUE(IsRatingAskedIn(15));
    Play("click StarButton5\nclick StarButton3");
    // The last star clicked decides: 5 and then 3 leaves three lit, not five.
    EXPECT_EQ(PicturesOf("StarOn"), 3);
    DoubleClick("SubmitButton");
    // Three stars open one URL, despite the double click, and do not mark the app as rated. That
    // is why level 25 can ask once more.
    EXPECT_THAT(Device().OpenedUrls, testing::ElementsAre(testing::HasSubstr("3%20stars")));
    EXPECT_FALSE(HasRated());

    ASSERT_TRUE(IsRatingAskedIn(25));
    Play("click StarButton5");
    DoubleClick("SubmitButton");
    EXPECT_FALSE(IsShown("RatingPopup"));
    // Five stars take the other path, the review flow, and the second click must not launch it
    // again.
    EXPECT_EQ(Count("Launching the review flow"), 1);
    EXPECT_EQ(Count("warning:"), 0);
    // Starting again first means that the flag has to come out of the save.
    Launch();
    EXPECT_TRUE(HasRated());
}

TEST_F(MenuFlowTest, TheRatingPromptCanBeWorkedFromTheKeyboard) {
    ASSERT_TRUE(IsRatingAskedIn(5));
    // From SUBMIT round to the first star: the background, which shows no focus, is no stop on the way.
    Play("tap Tab\ntap Tab\ntap Right\ntap Enter");
    // Two Tabs reach the first star, Right moves to the second and Enter picks it, hence two lit
    // stars.
    EXPECT_EQ(PicturesOf("StarOn"), 2);
    Play("tap Down\ntap Enter\nuntil hidden RatingPopup");
    EXPECT_THAT(Device().OpenedUrls, testing::ElementsAre(testing::HasSubstr("2%20stars")));
}

TEST_F(MenuFlowTest, ADoubleClickAnywhereOnOptionsOnlyOpensThem) {
    // The bounds are taken before the click, while the menu with its button is still in front.
    const Engine::Rect button = Engine::Global<Engine::CanvasStack>().FrameOf(Shown("OptionsButton"))->ScreenBounds();
    Play("click OptionsButton\nwait 0.2");
    for (const Engine::Ref<Engine::Selectable>& widget : Engine::Widgets::Pressable()) {
        const Engine::Rect other = Engine::Global<Engine::CanvasStack>().FrameOf(widget->Object())->ScreenBounds();
        // On each axis this is the distance between the centres less half of both sizes. Widths of
        // 100 and 60 with centres 90 apart give 90 - 80 = 10, which is clear. Two rectangles
        // overlap only if both axes are negative, so it is enough that the larger one is not. A
        // second click at the old place then hits none of the pressable widgets.
        const Engine::Vec2 gap = glm::abs(other.Center() - button.Center()) - (other.Size() + button.Size()) / 2.0F;
        EXPECT_GE(std::max(gap.x, gap.y), 0) << widget->Name();
    }
}

TEST_F(MenuFlowTest, TheSwitchesActAtOnceAndSurviveARestart) {
    const auto decibels = [](const char* parameter) {
        return Engine::Global<Engine::Content>().FindRecord<Engine::AudioMixer>("MasterMixer")->GetFloat(parameter);
    };
    // The states come in the order music, effects, vibration, controls, which the expected vectors
    // below rely on.
    const auto switches = [] {
        std::vector<bool> states;
        for (const char* name : {"MusicToggle", "SfxToggle", "VibrationToggle", "ControlsToggle"}) {
            states.push_back(Shown(name).Require<Engine::Toggle>().IsOn());
        }
        return states;
    };
    DoubleClick("OptionsButton");
    EXPECT_EQ(Device().Haptics.size(), 1);
    EXPECT_EQ(switches(), std::vector({true, true, true, true}));
    EXPECT_FALSE(IsShown("PrivacyPolicyButton"));
    Play("click MusicToggle\nclick VibrationToggle");
    // A switch that is off puts its volume at -80 decibels, and one that is on leaves it at 0.
    EXPECT_EQ(decibels("MusicVolumeParam"), -80);
    EXPECT_EQ(decibels("SFXVolumeParam"), 0);
    DoubleClick("ConsentButton");
    EXPECT_THAT(Device().OpenedUrls, testing::ElementsAre(testing::EndsWith("Privacy.html")));
    DoubleClick("BackButton");
    EXPECT_FALSE(IsShown("OptionsPopup"));
    // Still the one pulse from opening the options: neither the switches nor the later buttons
    // have added another.
    EXPECT_EQ(Device().Haptics.size(), 1);

    Launch();
    // Checked before the options are opened, so the saved setting must take effect at the start
    // and not through the popup.
    EXPECT_EQ(decibels("MusicVolumeParam"), -80);
    DoubleClick("OptionsButton");
    EXPECT_EQ(switches(), std::vector({false, true, false, true}));
    // From off, on, off, on, flipping all but vibration gives on, off, off, off. The reset that
    // follows must leave the switches as they are.
    Play("click MusicToggle\nclick SfxToggle\nclick ControlsToggle\nclick ResetButton");

    Launch();
    DoubleClick("OptionsButton");
    EXPECT_EQ(switches(), std::vector({true, false, false, false}));
    EXPECT_EQ(decibels("SFXVolumeParam"), -80);
}

TEST_F(MenuFlowTest, ThePrivacyOptionsAreOfferedWhereConsentIsNeeded) {
    // The settings have to be written before Launch, so that the new start reads them. The consent
    // question then comes first and has to be answered before the menu can be used.
    WriteContent("Services.yaml", "!ServiceSettings {isConsentRequired: true}");
    Launch();
    Play("until shown AllowButton\nclick AllowButton\nuntil hidden AllowButton");
    DoubleClick("OptionsButton");
    DoubleClick("PrivacyPolicyButton");
    Play("click RefuseButton\nwait 0.2");
    EXPECT_FALSE(IsShown("RefuseButton"));
}

TEST_F(MenuFlowTest, EveryButtonClicks) {
    // The prefabs are put into the scene because the search below finds components in the world;
    // their buttons are then checked along with those of the menu.
    Engine::GameObject& holder = Shown("PopupContainer");
    for (const char* name :
         {"DeathScreenPopup", "PauseMenuPopup", "ComingSoonPopup", "NoInternetPopup", "OptionsPopup", "RatingPopup",
          "GiftboxPopup", "RewardSkinPopup", "SkinshopPopup", "SkinSlot", "SceneButton", "HudButton"}) {
        Engine::Prefab<>(name).InstantiateUnder(holder);
    }
    for (const Engine::Ref<Engine::Button>& button : Engine::Global<Engine::World>().FindComponents<Engine::Button>()) {
        EXPECT_TRUE(button->GetComponent<Quillane::UI::UIButtonSound>()) << button->Name();
    }
}

TEST_F(MenuFlowTest, AScriptReachesButtonsByTheNamesOfTheirFields) {
    ASSERT_TRUE(IsRatingAskedIn(5));
    Play("click BackgroundButton\nuntil hidden RatingPopup");

    Play("scene MainMenu_Data\nclick SkinshopButton\nwait 1\nclick SlotButton");
    EXPECT_EQ(TextOf("ActionButtonText"), "EQUIPPED");
}

TEST_F(MenuFlowTest, TwentyQuickTapsAtTheTopOpenTheDeveloperMenu) {
    // A pause, a tap too far to the side and a tap too low must each start the count afresh. If
    // one did not, the first tap of the next 19 would already be the twentieth.
    for (const char* interruption :
         {"wait 1.1", "touch 1 down 0.3 0.9\ntouch 1 up", "touch 1 down 0.5 0.79\ntouch 1 up"}) {
        Tap(19);
        Play(interruption);
    }
    Tap(19);
    EXPECT_FALSE(IsShown("Panel"));
    Tap(1);
    EXPECT_TRUE(IsShown("Panel"));
    // The menu stops time while it is open, and closing it has to let time run again.
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Play("click CloseButton");
    EXPECT_FALSE(IsShown("Panel"));
    EXPECT_EQ(Engine::Time::Scale(), 1);

    Tap(20);
    EXPECT_EQ(Shown("ButtonContainer").Children().size(), 31);
    // In plain text order Level_10_Data comes before Level_1_Data, because '0' sorts before '_'.
    EXPECT_EQ(TextOf("SceneButton"), "Level_10_Data");
    Play("click MaxTestSuiteButton\nuntil shown MediationDebugger");
    EXPECT_FALSE(IsShown("Panel"));
}

TEST_F(MenuFlowTest, TheDeveloperMenuScrollsToItsLastScenes) {
    Tap(20);
    // The finger moves a little before the long pull, and the drag goes upwards to bring up the
    // lower end of the list, where Level_9_Data is.
    Play("touch 1 down 0.5 0.25\ntouch 1 move 0.5 0.3\ntouch 1 move 0.5 0.99\ntouch 1 up");
    ClickShowing("Level_9_Data");
    Play("until scene Level_9_Data");
    EXPECT_FALSE(IsShown("Panel"));
}

} // namespace
