/*
 * Plays whole stretches of the game, from the menu through deaths, skips, pauses and the ending,
 * and checks what is shown, logged and saved. Many steps click a button up to three times over two
 * frames, and the log then has to show a single effect. The log counts run over a whole launch, so
 * later figures include what earlier steps of the same test did.
 */
#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/popups/pause_menu_popup.hpp"
#include "play/flows/flow_fixture.hpp"

#include <fmt/core.h>

namespace {

using LevelFlowTest = Testing::FlowFixture;

TEST_F(LevelFlowTest, TwoDeathsEarnASkipWhichLoadsTheNextLevelOnce) {
    DoubleClick("PlayButton");
    Play("until scene Level_1_Data");
    EXPECT_EQ(Count("Play Clicked"), 1);
    EXPECT_EQ(TextOf("LevelNameText"), "LEVEL 1");

    Die();
    EXPECT_EQ(TextOf("DeathCountText"), "2");
    DoubleClick("RestartButton");
    EXPECT_FALSE(IsShown("DeathScreenPopup"));
    EXPECT_FALSE(IsShown("SkipButton"));
    EXPECT_EQ(Count("Respawn request received"), 1);

    RunIntoNibs();
    EXPECT_TRUE(IsShown("SkipButton"));
    Play("until shown DeathScreenPopup\nclick RestartButton\nuntil hidden DeathScreenPopup");
    DoubleClick("SkipButton");
    Play("until scene Level_2_Data\nwait 2");
    EXPECT_EQ(Count("Skip button clicked!"), 1);
    // One load for each of the two levels; a repeated click that got through would make it three.
    EXPECT_EQ(Count("Pausing the game for the scene load"), 2);
    EXPECT_EQ(TextOf("LevelNameText"), "LEVEL 2");
    EXPECT_FALSE(IsShown("SkipButton"));
}

TEST_F(LevelFlowTest, NeitherKeysNorFingersMoveThePlayerBehindTheDeathScreen) {
    PressPlay();
    Die();
    // Both ways of going left are tried at once; the finger is lifted, but A stays down for the
    // last step.
    Play("down A\ntouch 1 down 0.05 0.1\nwait 1\ntouch 1 up");
    EXPECT_NEAR(Shown("Player").GetTransform().Position().x, 0, 0.01);
    // A key that is still held counts as soon as the page has gone.
    Play("tap Enter\nuntil x < -0.3");
}

TEST_F(LevelFlowTest, TryingAgainIsQuickAndNeverUncoversTheReload) {
    PressPlay();
    int loadingFrames = 0;
    Game().AfterFrame = [&] {
        // In these frames the level is being reloaded, and the page must sit at 0, fully slid in,
        // to hide it.
        if (IsShown("Canvas") || !IsShown("Level")) {
            ++loadingFrames;
            const Engine::GameObject& page = *Shown("DeathScreenPopup").Children().front();
            EXPECT_EQ(page.Require<Engine::RectTransform>().AnchoredPosition().y, 0);
        }
    };
    // Enter while the page slides in, as it arrives, during the reload and after it.
    int deaths = 0;
    for (const int frames : {0, 8, 14, 15, 16, 17, 18, 22}) {
        SCOPED_TRACE(frames);
        RunIntoNibs();
        const double deathTime = Engine::Time::UnscaledNow();
        Play("until shown DeathScreenPopup");
        Game().Run(frames / 60.0);
        TryAgain();
        // Unscaled time, since the game's own clock may be slowed or stopped meanwhile.
        EXPECT_LT(Engine::Time::UnscaledNow() - deathTime, 2);
        EXPECT_EQ(Count("Quick reload finished"), ++deaths);
        EXPECT_EQ(Engine::Time::Scale(), 1);
    }
    // Without at least one such frame for each death, the check in AfterFrame would have proved
    // little.
    EXPECT_GE(loadingFrames, deaths);
}

TEST_F(LevelFlowTest, TheNextLevelIsUnderWaySoonAfterTheDive) {
    PressPlay();
    Play("down D\nuntil log Player deactivated\nup D");
    const double diveTime = Engine::Time::UnscaledNow();
    Play("until scene Level_2_Data\ndown D\nuntil x > 0.01");
    EXPECT_LT(Engine::Time::UnscaledNow() - diveTime, 1.5);
}

TEST_F(LevelFlowTest, PauseStopsTimeUntilItIsResumed) {
    PressPlay();
    Play("until grounded\ntap Space\nwait 0.1");
    DoubleClick("PauseButton");
    const float height = Shown("Player").GetTransform().Position().y;
    Play("wait 1");
    EXPECT_EQ(Shown("Player").GetTransform().Position().y, height);
    // The player stands near -1.65, so this shows that the pause caught the jump in the air.
    EXPECT_GT(height, -1.2);

    DoubleClick("ResumeButton");
    EXPECT_FALSE(IsShown("PauseMenuPopup"));
    Play("until grounded\nclick PauseButton\nwait 0.2");
    DoubleClick("MainMenuButton");
    Play("until scene MainMenu_Data");
    EXPECT_EQ(Count("Performing clean transition"), 1);
    EXPECT_EQ(Count("warning:"), 0);
}

TEST_F(LevelFlowTest, ThePausePopupCanRestartTheLevel) {
    PressPlay();
    Play("down D\nuntil x > 1\nup D\nclick PauseButton\nwait 0.2");
    Shown("PauseMenuPopup").Require<Quillane::UI::Popups::PauseMenuPopup>().OnRestartClicked();
    Play("until log Quick reload finished\nuntil hidden PauseMenuPopup\nuntil x < 0.1");
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(LevelFlowTest, LeavingAtAnyMomentOfADeathReachesAClearMenu) {
    int deaths = 0;
    // Each round leaves 0.05 seconds later after the death, until the death screen is up before
    // the pause button can be pressed. The check after the loop wants more than three deaths, so
    // at least three moments were tried.
    for (double delay = 0;; delay += 0.05) {
        SCOPED_TRACE(delay);
        PressPlay();
        RunIntoNibs();
        EXPECT_EQ(Count("Player has died"), ++deaths);
        Game().Run(delay);
        if (IsShown("DeathScreenPopup")) {
            break;
        }
        Play("click PauseButton\nwait 0.2\nclick MainMenuButton\nuntil scene MainMenu_Data\nwait 0.3");
        ASSERT_FALSE(IsShown("BackgroundOverlay"));
    }
    EXPECT_GT(deaths, 3);
    EXPECT_EQ(Count("Respawn request received"), 0);
}

TEST_F(LevelFlowTest, LeavingJustBeforeTheFinishStillReachesTheMenu) {
    // Each round leaves 0.1 seconds later, and the loop ends with the first in which the goal was
    // reached, so the rounds before it come close to the finish. The limit of 20 stops a run that
    // does not get there.
    for (int round = 1; Count("Level complete signal") == 0; ++round) {
        ASSERT_LT(round, 20);
        PressPlay();
        Play(fmt::format("down D\nuntil x > 1\nwait {}\nup D", round * 0.1));
        Play("click PauseButton\nuntil shown PauseMenuPopup\nclick MainMenuButton\nuntil scene MainMenu_Data");
    }
}

TEST_F(LevelFlowTest, PlayGoesOnFromTheSavedLevelUntilProgressIsReset) {
    PressPlay();
    Win();
    // Progress has to come from disk here, as the first game is gone.
    Launch();
    PressPlay(2);

    Launch();
    DoubleClick("OptionsButton");
    DoubleClick("ResetButton");
    EXPECT_EQ(Count("Reset Progress button clicked"), 1);
    PressPlay(1);
}

TEST_F(LevelFlowTest, ASceneRecordHidesPiecesOfTheHudAndThemesTheRest) {
    // Replaces the fixture's record of the same name; the running game was launched on the old
    // one, hence the Launch below.
    WriteContent("Level_1_Data.yaml",
                 "!SceneDataSO {sceneReference: FlowLevel, disabledUIElements: [SkipButton, LevelName]}");
    WriteContent("Bonus_Data_room_2.yaml",
                 "!SceneDataSO {sceneReference: FlowLevel, disabledUIElements: [PauseButton]}");
    WriteContent("Level_2_Data.yaml", "!SceneDataSO {sceneReference: FlowLevel, theme: Stark}");
    WriteContent("Stark.yaml", R"(!ThemeDataSO {cameraBackgroundColor: "#000000", tilemapColor: "#FF0000"})");
    Launch();
    PressPlay();
    Die();
    TryAgain();
    Die();
    TryAgain();
    EXPECT_TRUE(IsShown("PauseButton"));
    // Two deaths would otherwise have earned the skip button, so the record overrules it.
    EXPECT_FALSE(IsShown("SkipButton") || IsShown("LevelNameText") || IsShown("LevelNamePlate"));

    Play("scene Bonus_Data_room_2");
    EXPECT_EQ(TextOf("LevelNameText"), "BONUS ROOM 2");
    EXPECT_FALSE(IsShown("PauseButton"));

    Play("scene Level_2_Data");
    // The text takes the red of tilemapColor and the plate the black of cameraBackgroundColor.
    EXPECT_EQ(Shown("LevelNameText").Require<Engine::Graphic>().GetColor().R, 1);
    EXPECT_EQ(Shown("LevelNamePlate").Require<Engine::Graphic>().GetColor().R, 0);
}

TEST_F(LevelFlowTest, TheEndingCountsTheDeathsAndOffersTheReviewOnce) {
    Play("scene Level_30_Data\nwait 0.2\nclick CloseButton\nuntil hidden RatingPopup");
    for (int death = 0; death < 5; ++death) {
        Die();
        // Counts down past zero: 2, 1, 0, -1, -2.
        EXPECT_EQ(TextOf("DeathCountText"), std::to_string(2 - death));
        TryAgain();
    }
    // Skipped in the middle of a sixth death, whose screen then waits behind the ending.
    RunIntoNibs();
    Play("click SkipButton\nwait 2");
    // The five deaths of the loop and the one cut short by the skip.
    EXPECT_EQ(TextOf("DeathCountText"), "You've managed to died <color=#730B00><u>6</u></color> times");
    DoubleClick("RateButton");
    EXPECT_EQ(Count("Rating status saved"), 1);
    EXPECT_FALSE(IsShown("RateButton"));
    DoubleClick("MainMenuButton");
    Play("until scene MainMenu_Data\nwait 0.3");
    EXPECT_FALSE(IsShown("BackgroundOverlay"));

    // That the rating was given is saved, so it holds after a new launch.
    Launch();
    Play("scene Level_30_Data");
    Win();
    EXPECT_TRUE(IsShown("ComingSoonPopup"));
    EXPECT_FALSE(IsShown("RateButton"));
}

} // namespace
