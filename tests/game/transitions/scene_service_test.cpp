/*
 * Exercises the scene service with scene loads and watches the time scale, the covering objects,
 * the log and the current scene. The parameterised tests run once for each entry of Operations and
 * start from Level_1; the others boot or play a scene themselves and probe single cases. Beginning
 * an operation does not finish it, so a test steps frames or calls Settle before it looks at the
 * outcome.
 */
#include "game/transitions/scene_service.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/bare_game.hpp"
#include "game/scenes/scene_loader.hpp"

#include <gmock/gmock.h>

namespace Quillane::Core::SceneManagement {
namespace {

using namespace testing;

// One way to change the scene. IsWiped tells what covers the change: the closed wipe panels if
// true, the Canvas object if false.
struct Operation {
    const char* Name;
    void (*Begin)(SceneService&, Ref<SceneDataSO>);
    bool IsWiped;

    // PrintToStringParamName builds the test names from this output, so each Name must be unique
    // and hold only characters that are valid in a test name.
    friend std::ostream& operator<<(std::ostream& stream, const Operation& operation) {
        return stream << operation.Name;
    }
};

const Operation Operations[] = {
    {"Load", [](SceneService& service, Ref<SceneDataSO> scene) { service.LoadScene(scene); }, true},
    {"Reload", [](SceneService& service, Ref<SceneDataSO> scene) { service.QuickReloadScene(scene); }, false},
    {"Menu", [](SceneService& service, Ref<SceneDataSO> scene) { service.TransitionToMainMenu(scene); }, true},
    {"Jump", [](SceneService& service, Ref<SceneDataSO> scene) { service.SetInitialSceneAndReload(scene); }, false},
};

class SceneServiceTest : public Test, public Testing::BareGame {
protected:
    // Nonsense is no known component, so loading this scene fails with an error that contains the
    // word, which the tests look for.
    SceneServiceTest() { WriteScene("Broken", "objects: [{name: Thing, Nonsense: {}}]"); }

    static SceneService& Service() { return *SceneService::Instance(); }
    bool IsShown(std::string_view name) const { return Find(name).IsActiveInHierarchy(); }
    // Both panels rest at anchored position zero when the wipe is closed; an active wipe with
    // panels elsewhere is still moving.
    bool IsWipeClosed() const {
        return IsShown("ScreenWipe") && Find<Engine::RectTransform>("TopPanel").AnchoredPosition() == Vec2(0) &&
               Find<Engine::RectTransform>("BottomPanel").AnchoredPosition() == Vec2(0);
    }
    void ExpectRunningAndUncovered() const {
        EXPECT_EQ(Engine::Time::Scale(), 1);
        EXPECT_FALSE(IsShown("Canvas") || IsShown("ScreenWipe"));
    }
};

class EachOperationTest : public SceneServiceTest, public WithParamInterface<Operation> {
protected:
    EachOperationTest() { Play("Level_1_Data"); }
    static void Begin(std::string_view record) { GetParam().Begin(Service(), Record<SceneDataSO>(record)); }
};

INSTANTIATE_TEST_SUITE_P(SceneService, EachOperationTest, ValuesIn(Operations), PrintToStringParamName());

TEST_P(EachOperationTest, LoadsWithTimeStoppedAndTheScreenCovered) {
    int completions = 0;
    SceneLoader::OnLoadComplete().Add({this, [&] { ++completions; }});
    Begin("Level_2_Data");
    // Steps one frame at a time, so that the conditions are checked throughout the load and not
    // just at its end.
    while (Service().IsLoading()) {
        ASSERT_EQ(Engine::Time::Scale(), 0);
        ASSERT_FALSE(IsShown("LoadingIndicator")) << "a quick load must not flash";
        // While Level_1 is still the last scene the cover may be on its way in. Once it is gone,
        // the cover must be complete.
        if (Scenes().back() != "Level_1") {
            ASSERT_TRUE(GetParam().IsWiped ? IsWipeClosed() : IsShown("Canvas"));
        }
        Frames();
    }
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // Loading ends before the wipe opens, so a wiped operation still shows it here. Settle then
    // waits for the opening.
    EXPECT_EQ(IsShown("ScreenWipe"), GetParam().IsWiped);

    Settle();
    ExpectRunningAndUncovered();
    EXPECT_THAT(Scenes(), ElementsAre("Boot", "Level_2"));
    EXPECT_EQ(completions, 1);
    // Only Load reports events, one for the start and one for the end. The std::string makes this
    // a comparison of text, not of pointers.
    EXPECT_EQ(Events("loading_").size(), GetParam().Name == std::string("Load") ? 2U : 0U);
}

TEST_P(EachOperationTest, CleansUpAfterAFailureAndPassesItOn) {
    Begin("Broken_Data");
    Settle();
    ExpectRunningAndUncovered();
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("Nonsense")));
    EXPECT_THAT(Events("loading_complete"), IsEmpty());

    // A failed load must not leave the service busy, so the next one has to go through.
    Begin("Level_2_Data");
    Settle();
    EXPECT_EQ(CurrentScene(), "Level_2_Data");
}

TEST_P(EachOperationTest, RefusesEveryOtherWhileItHoldsTime) {
    Begin("Level_2_Data");
    Frames();
    // The running operation refuses all four, its own kind included, hence four log lines. The
    // scene list at the end shows that MainMenu was not loaded later either.
    for (const Operation& other : Operations) {
        other.Begin(Service(), Record<SceneDataSO>("MainMenu_Data"));
    }
    EXPECT_EQ(Log.Count("is refused"), 4);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Settle();
    EXPECT_THAT(Scenes(), ElementsAre("Boot", "Level_2"));
}

TEST_P(EachOperationTest, RunsWhileTheWipeIsMerelyOpening) {
    Service().LoadScene("MainMenu_Data");
    RunUntil([] { return !Service().IsLoading(); });
    // Loading is over but the wipe is still on screen after five frames, so the next operation
    // begins in the middle of the opening.
    Frames(5);
    ASSERT_TRUE(IsShown("ScreenWipe"));

    // At completion a wiped operation must have closed the panels again, while the others must not
    // have them closed.
    SceneLoader::OnLoadComplete().Add({this, [this] { EXPECT_EQ(IsWipeClosed(), GetParam().IsWiped); }});
    Begin("Level_2_Data");
    Settle();
    ExpectRunningAndUncovered();
    EXPECT_THAT(Scenes(), ElementsAre("Boot", "Level_2"));
}

TEST_F(SceneServiceTest, AFailedStartUpLoadUncoversTheScreen) {
    // Points the main menu's record at the broken scene, so that the load during start-up fails.
    Write("MainMenu_Data", "!SceneDataSO {sceneReference: Broken}");
    Boot();
    ExpectRunningAndUncovered();
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("Nonsense")));
}

TEST_F(SceneServiceTest, ALoadThatTheLoaderRefusesStillEndsUncovered) {
    Boot();
    // Boot has already brought up the main menu, so this asks for the scene that is current. The
    // start and completion events must still come as a pair.
    Service().LoadScene("MainMenu_Data");
    Settle();
    ExpectRunningAndUncovered();
    EXPECT_THAT(Events("loading_"), ElementsAre("loading_start scene_name=MainMenu_Data",
                                                StartsWith("loading_complete scene_name=MainMenu_Data duration_ms=")));
}

TEST_F(SceneServiceTest, AnUnknownNameLeadsToTheInitialSceneAndAMissingRecordNowhere) {
    Play("Level_2_Data");
    Service().LoadScene("Level_1_Data");
    Settle();
    // Play made Level_2 the initial scene. The detour to Level_1 shows that an unknown name leads
    // back to the initial scene and not just to the current one.
    Service().LoadScene("Level_99_Data");
    Settle();
    EXPECT_EQ(CurrentScene(), "Level_2_Data");
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("SceneDataSO với tên"), HasSubstr("Tải màn chơi mặc định")));

    Service().LoadScene("");
    // A null record must leave time running and the screen uncovered with every operation. The
    // errors are compared as a whole, so their number and order count too.
    for (const Operation& operation : Operations) {
        operation.Begin(Service(), nullptr);
        Settle();
        ExpectRunningAndUncovered();
    }
    EXPECT_THAT(Log.TakeErrors(), ElementsAre("SceneDataSO để tải là null.", HasSubstr("is missing"),
                                              "[SceneService] Cannot set initial scene to null."));
}

TEST_F(SceneServiceTest, ASecondServiceRemovesItselfAndAWipeWithoutPanelsHoldsNothingUp) {
    Boot();
    const Ref<SceneService> first = SceneService::Instance();
    Load(R"(objects:
  - {name: Second, SceneService: {sceneRegistry: SceneRegistry, initialScene: Level_1_Data}}
  - {name: Empty, ScreenWipeController: {}})");
    // Without panels there is nothing to animate, so the returned routine must not be running and
    // nobody can be left waiting for it.
    EXPECT_FALSE(Find<ScreenWipeController>("Empty").Show().IsRunning());
    Frames(10);

    EXPECT_EQ(SceneService::Instance(), first);
    EXPECT_ANY_THROW(Find("Second"));
    // The second service names Level_1_Data as its initial scene, so staying in the main menu
    // shows that it started no load.
    EXPECT_EQ(CurrentScene(), "MainMenu_Data");
    EXPECT_THAT(Log.TakeErrors(), AllOf(SizeIs(2), Each(StartsWith("[ScreenWipeController]"))));
}

TEST_F(SceneServiceTest, TheLoadingScreenShowsASlowLoadsProgressRoundedToEven) {
    Boot();
    // Both values are exact in binary, so 12.5 and 37.5 are true ties. They go to the even
    // neighbours 12 and 38, where rounding half up would give 13 for the first.
    for (const auto& [progress, text] : {std::pair{0.125F, "Loading... 12%"}, {0.375F, "Loading... 38%"}}) {
        SceneLoader::OnLoadProgress().Raise(progress);
        EXPECT_EQ(Find<Engine::Label>("ProgressText").Text(), text);
    }
    Wait(1);
    EXPECT_TRUE(IsShown("ProgressText"));
}

} // namespace
} // namespace Quillane::Core::SceneManagement
