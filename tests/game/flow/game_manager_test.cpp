/*
 * Drives the game manager in the bare game through signals and scene loads: kills, respawns,
 * completions and visits to the menu. What it did is then read from the outside, in the save file,
 * the logged events, the open popups, the music and the time scale. Many cases turn on what may
 * happen once in a load, such as counting a death or handling a completion, and on what must
 * outlive a reload or a relaunch.
 */
#include "game/flow/game_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/storage/save_file.hpp"
#include "game/bare_game.hpp"
#include "game/state/game_data.hpp"
#include "platform/headless/headless_device.hpp"

#include <gmock/gmock.h>

namespace Quillane::Core {
namespace {

using namespace testing;
using SceneManagement::SceneDataSO;
using SceneManagement::SceneService;

class GameManagerTest : public Test, public Testing::BareGame {
protected:
    template <class Signal>
    void FireAndSettle() {
        Bus().Fire(Signal{});
        Settle();
    }
    void Kill(const char* reason = "") const { Bus().Fire(PlayerKilledSignal{.Reason = reason}); }
    void GoToMenu() {
        SceneService::Instance()->TransitionToMainMenu(Record<SceneDataSO>("MainMenu_Data"));
        Settle();
    }
    int Deaths() const { return Resolve<GameManager>().ConsecutiveDeaths(); }
    bool IsMusicPlaying() const { return Resolve<Audio::IAudioService>().IsMusicPlaying(); }
    /// What is on the disk, and not merely in memory.
    static StateManagement::GameData Saved() {
        return Engine::SaveFile().Load("GameData", StateManagement::GameData{});
    }

    /// Enters the scene, and closes the rating popup if that brings it up.
    bool IsPromptedIn(const std::string& scene) {
        WriteScene(scene, EmptyScene);
        Play(scene + "_Data");
        const bool isPrompted = !OpenPopups().empty();
        // A popup left open would make the next visit look prompted too.
        if (isPrompted) {
            Popup("Rating").Hide();
        }
        return isPrompted;
    }
};

TEST_F(GameManagerTest, CountsOneDeathForEachLifeAndKeepsTheCountAcrossReloads) {
    Play("Level_1_Data");
    // Listening starts after the load, so signals from the load itself are not in the list.
    const auto& counts = Listen<ConsecutiveDeathsUpdatedSignal>();
    Kill("hazard");
    Kill("out_of_bounds");
    // This tally is not the one in the signal: two kills in one life bring it to 2 while the
    // signal says 1.
    EXPECT_EQ(Saved().DeathCount, 2);
    const Ref<GameObject> oldObject = &Find("Nothing");
    FireAndSettle<RequestRespawnSignal>();
    EXPECT_FALSE(oldObject);
    Kill();
    FireAndSettle<RequestRespawnSignal>();

    // Each life gives its number twice, once for the kill that counts and once with the reload
    // that follows.
    EXPECT_THAT(counts, ElementsAre(FieldsAre(1), FieldsAre(1), FieldsAre(2), FieldsAre(2)));
    EXPECT_EQ(Saved().DeathCount, 1);
    EXPECT_THAT(Events("player_death"),
                ElementsAre("player_death level_name=Level_1_Data reason=hazard death_count_in_level=1",
                            "player_death level_name=Level_1_Data reason=unknown death_count_in_level=2"));
}

TEST_F(GameManagerTest, ADeathCountsAgainAfterASkipOrAVisitToTheMenu) {
    Play("Level_1_Data");
    Kill();
    FireAndSettle<LevelCompletedSignal>();
    Kill();
    // 0 would mean that the kill was taken for part of the old life, and 2 that the count of the
    // level before went on.
    EXPECT_EQ(Deaths(), 1);

    GoToMenu();
    Play("Level_2_Data");
    EXPECT_EQ(Deaths(), 0);
    Kill();
    EXPECT_EQ(Saved().DeathCount, 0);
}

TEST_F(GameManagerTest, HandlesOneCompletionForEachLoad) {
    Play("Level_1_Data");
    Kill();
    Bus().Fire(LevelCompletedSignal{.IsAdFlowSuppressed = true});
    // Comes before the load has settled, so it belongs to the level already completed and must not
    // start a second transition.
    FireAndSettle<LevelCompletedSignal>();
    EXPECT_EQ(CurrentScene(), "Level_2_Data");
    EXPECT_EQ(Saved().NextLevelToLoad, "Level_2_Data");
    EXPECT_EQ(Log.Count("is refused"), 0);

    FireAndSettle<LevelCompletedSignal>();
    FireAndSettle<LevelCompletedSignal>();
    // Nothing follows this level, so its completion opens a popup. One Hide leaves none open,
    // hence the second completion added no other.
    Popup("ComingSoon").Hide();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(Events("level_"), ElementsAre("level_start level_name=Level_1_Data",
                                              "level_complete level_name=Level_1_Data death_count_in_level=1",
                                              "level_start level_name=Level_2_Data",
                                              "level_complete level_name=Level_2_Data death_count_in_level=0"));
}

TEST_F(GameManagerTest, MusicStartsOnceAndGoesOnUntilTheMenu) {
    WriteScene("Level_2", EmptyScene, "playMusicOnLoad: true");
    Play("Level_1_Data");
    EXPECT_FALSE(IsMusicPlaying());
    FireAndSettle<RequestRespawnSignal>();
    FireAndSettle<LevelCompletedSignal>();
    EXPECT_EQ(Log.Count("Starting level background music."), 1);

    GoToMenu();
    EXPECT_FALSE(IsMusicPlaying());
    Play("Level_2_Data");
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(GameManagerTest, ALoadStartsTheAdsThatALaunchOfflineCouldNotAndEndsASuppression) {
    Engine::Global<Platform::HeadlessDevice>().SetOnline(false);
    Play("Level_1_Data");
    EXPECT_FALSE(Resolve<IAdsService>().IsInitialized());

    Engine::Global<Platform::HeadlessDevice>().SetOnline(true);
    Resolve<AdFlowManager>().SetIsAdFlowSuppressed(true);
    FireAndSettle<LevelCompletedSignal>();
    EXPECT_TRUE(Resolve<IAdsService>().IsInitialized());
    EXPECT_FALSE(Resolve<AdFlowManager>().IsAdFlowSuppressed());
}

TEST_F(GameManagerTest, AsksForARatingFromLevelFiveAndThenEveryTenLevels) {
    // The order matters, since each prompt is remembered. A prompt is due from level 5 on, and
    // then ten levels after the last: 14 is 9 past 5, 16 is 11 past it, and 25 is 9 past 16. Names
    // without a plain number after "Level_" do not count, nor does a number too large for 32 bits.
    const std::pair<const char*, bool> visits[] = {
        {"Level_4", false},  {"Level_abc", false}, {"Level_7x", false}, {"Level_-7", false},
        {"Levels_7", false}, {"Level_5", true},    {"Level_5", false},  {"Level_14", false},
        {"Level_16", true},  {"Level_6", false},   {"Level_25", false}, {"Level_99999999999", false},
    };
    for (const auto& [scene, isPrompted] : visits) {
        EXPECT_EQ(IsPromptedIn(scene), isPrompted) << scene;
    }
    Relaunch();
    // The last prompt, at 16, has to come from the disk: if it were forgotten, 25 would be enough.
    EXPECT_FALSE(IsPromptedIn("Level_25"));
    EXPECT_TRUE(IsPromptedIn("Level_26"));
}

TEST_F(GameManagerTest, TheRatingCheckFollowsTheConfigAsItChangesAndEndsWithARating) {
    Boot();
    const Ref<RemoteRatingConfigSO> config = Record<RemoteRatingConfigSO>("RemoteRatingConfig");
    Wait(1);
    config->Enable = false;
    // By its number 9 would do, so the switch is what stops it.
    EXPECT_FALSE(IsPromptedIn("Level_9"));
    config->Enable = true;
    config->MinLevelToShow = 3;
    EXPECT_TRUE(IsPromptedIn("Level_3"));
    Engine::Global<Engine::SaveFile>().Save("HasRatedApp", true);
    // This is 27 levels after the last prompt, so the rating alone holds it back.
    EXPECT_FALSE(IsPromptedIn("Level_30"));
}

TEST_F(GameManagerTest, OnlyTheRatingPopupsOwnCloseRestartsTimeAndOnlyOnce) {
    WritePopup("Top", false);
    WriteScene("Level_5", EmptyScene);
    Play("Level_5_Data");
    EXPECT_EQ(Engine::Time::Scale(), 1) << "the level runs behind the prompt";

    for (const auto& [popup, scale] : {std::pair{"Top", 0}, {"Rating", 1}, {"Rating", 0}}) {
        // Stopped anew each time, so that a scale of 1 can come from the close alone. The first
        // close of Rating uses up the restart, and the second leaves time standing.
        Engine::Time::SetScale(0);
        Request(popup);
        Popup(popup).Hide();
        Frames();
        EXPECT_EQ(Engine::Time::Scale(), scale) << popup;
    }
}

TEST_F(GameManagerTest, PopupsThatTheRegistryLacksAreReported) {
    Write("UIPopupRegistry", "!UIPopupRegistrySO {}");
    EXPECT_FALSE(IsPromptedIn("Level_5"));
    FireAndSettle<LevelCompletedSignal>();
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("RatingPopupRequest is not configured"),
                                              HasSubstr("ComingSoonPopupRequest is not configured")));
    // A prompt that could not open must not be noted as shown, or the next would wait ten levels.
    EXPECT_FALSE(Engine::Global<Engine::SaveFile>().Contains("LevelOfLastRatingPrompt"));
}

} // namespace
} // namespace Quillane::Core
