/*
 * Tests goals, teleporters and gift boxes in small levels written as YAML. Begin sets up a level;
 * the test then moves the player by key or by placement, lets time run and checks positions,
 * signals and completed behaviours. The three fixture names are aliases of one class, so they
 * share their set-up and only group the tests.
 */
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/level_fixture.hpp"
#include "game/skins/skin_data_so.hpp"
#include "game/state/i_game_state_service.hpp"
#include "game/world/teleporter.hpp"

#include <set>

namespace Quillane {
namespace {

using Core::Skins::SkinDataSO;
using Core::StateManagement::IGameStateService;
using Engine::Key;
using testing::ElementsAre;
using testing::FieldsAre;
using GoalTest = LevelFixture;
using TeleporterTest = LevelFixture;
using GiftBoxTest = LevelFixture;

TEST_F(GoalTest, TrueAndFalseGoalsWearTheSkinAndOnlyTheTrueOneCompletes) {
    // The skin is equipped before the level begins, and both goals must wear it from the start.
    Resolve<IGameStateService>().UnlockSkinAndSave("Glow");
    Resolve<IGameStateService>().SetEquippedSkin("Glow");
    Begin("- {template: FalseGoal, position: [-6, 0]}\n- {template: Goal, position: [-3, 0]}");
    const Ref<SkinDataSO> skin = Record<SkinDataSO>("SkinData_Glow");
    for (const char* name : {"FalseGoal", "Goal"}) {
        const GameObject& inkwell = *Find(name).FindChild("Inkwell");
        EXPECT_EQ(inkwell.Require<Engine::SpriteRenderer>().GetSprite(), skin->GoalSprite);
        EXPECT_EQ(inkwell.FindChild("Drop")->Require<Engine::SpriteRenderer>().GetSprite(), skin->JumpSprite);
    }
    const auto& completions = Listen<LevelCompletedSignal>();
    Hold(Key::D);
    ASSERT_TRUE(RunUntil([&] { return !Find("Player").IsActive(); }, 2));
    // The false goal stands at -6 and the true one at -3. Vanishing to the right of -4 shows that
    // the player passed the first and was taken by the second.
    EXPECT_GT(At("Player").x, -4);
    EXPECT_EQ(Completions("FalseGoal"), 1);
    EXPECT_TRUE(completions.empty()) << "the dive comes first";
    Run(1);
    EXPECT_THAT(completions, ElementsAre(FieldsAre(false, "Inkwell")));
    EXPECT_EQ(Log.Count("warning:"), 0);
}

TEST_F(GoalTest, TwoGoalsThatBothCompleteTheLevelEachRunOnce) {
    // An empty id stands for a skip.
    for (const std::string first : {"A", "B", ""}) {
        SCOPED_TRACE(first);
        Begin(R"(
- {name: A, GoalController: {objectID: A, behaviors: [Finish]}}
- {name: B, GoalController: {objectID: B, behaviors: [Finish]}}
records: {Finish: !Behavior {executionBlocks: [!CompleteLevel {}]}}
)");
        Log.ClearLines();
        first.empty() ? Bus().Fire(LevelCompletedSignal{}) : Activate(first);
        EXPECT_EQ(Log.Count("Firing LevelCompletedSignal"), 2);
        EXPECT_EQ(Completions("A"), 1);
        EXPECT_EQ(Completions("B"), 1);
        // A scene change that is under way has to end before the next round begins its level.
        Settle();
    }
}

TEST_F(GoalTest, AControlledGoalFallsBouncesAndFinishesAtTheDrop) {
    Begin("- {template: ControllableGoal, name: Well, position: [0, 2]}\n- {template: Eraser}");
    const auto& completions = Listen<LevelCompletedSignal>();
    Run(0.5);
    // Without control the goal hangs where it was placed and does not fall.
    EXPECT_THAT(At("Well"), IsAt(0, 2));
    Bus().Fire(RequestSwapControlSignal{.Target = &Find("Well")});
    // Under control it falls onto the pad at the origin and is thrown above 3, higher than its
    // start at 2.
    ASSERT_TRUE(RunUntil([&] { return At("Well").y > 3; }, 2));

    Bus().Fire(RequestSwapControlSignal{.Target = &Find("Player")});
    // Control is taken away in mid-flight, and the goal has to stay at the very point it had
    // reached.
    const Vec2 left = At("Well");
    Run(1);
    EXPECT_THAT(At("Well"), IsAt(left.x, left.y));

    Bus().Fire(RequestSwapControlSignal{.Target = &Find("Well")});
    Hold(Key::A);
    EXPECT_TRUE(RunUntil([&] { return !completions.empty(); }, 3));
}

TEST_F(TeleporterTest, ThePlayerIsOutOfPlayOnTheWayAndIsNotSentStraightBack) {
    Begin("- {template: Hole, name: In, position: [-6, 0.4], to: [Out]}\n- {template: Hole, name: Out, position: [4, "
          "0.4], to: [In]}");
    const auto& body = Find<Engine::Rigidbody>("Player");
    Hold(Key::D);
    ASSERT_TRUE(RunUntil([&] { return !body.IsSimulated(); }, 1));
    Release(Key::D);
    Run(0.45);
    // The player has entered the hole but not yet arrived, so it must be neither simulated nor
    // drawn.
    EXPECT_FALSE(body.IsSimulated() || Find<Engine::SpriteRenderer>("Player").IsEnabled());
    Run(2);
    // Out leads back to In, so still being at 4 after two seconds shows that arriving does not
    // count as entering.
    EXPECT_THAT(At("Player"), IsAt(4, 0.35F, 0.02F));
    EXPECT_ANY_THROW(Find("TeleportEffect"));

    // Stepping away and coming back does count as entering, so now Out sends the player to In at
    // -6.
    PlacePlayer({0, 0.35F});
    Frames(2);
    PlacePlayer({4, 0.35F});
    Run(1);
    EXPECT_THAT(At("Player"), IsAt(-6, 0.35F, 0.02F));
}

TEST_F(TeleporterTest, EveryDestinationIsDrawnAndAMissingOneWarns) {
    Begin(R"(
- {name: In, BoxCollider: , Teleporter: {destinations: [P, Q, ~]}}
- {name: P, position: [2, 1], BoxCollider: , Teleporter: }
- {name: Q, position: [4, 1], BoxCollider: , Teleporter: {spawnPoint: Exit}}
- {name: Exit, position: [6, 1]}
)");
    std::set<float> reached;
    // The destination is drawn at random. If the three are equally likely, the chance that 40
    // draws miss one of them is below one in a million.
    for (int i = 0; i < 40; ++i) {
        PlacePlayer({0, 1});
        Find<Teleporter>("In").Teleport(TransformOf("Player"));
        reached.insert(At("Player").x);
    }
    // The set is sorted: 0 is the empty destination, which leaves the player in place, 2 is P
    // itself, and 6 is Q's spawn point Exit, not Q at 4.
    EXPECT_THAT(reached, ElementsAre(0, 2, 6));
    EXPECT_GT(Log.Count("Destination teleporter is null."), 0);
}

TEST_F(GiftBoxTest, ItOpensOnceAndIsThenGoneAsIsOneWhoseSkinIsOwned) {
    const std::string boxes = R"(
- {template: GiftBox, name: New, id: First, skin: SkinData_Glow}
- {template: GiftBox, name: Owned, id: Second, skin: SkinData_Default}
)";
    Begin(boxes);
    // The default skin is already owned, so this box is gone from the start.
    EXPECT_FALSE(Find("Owned").IsActive());
    const auto& popups = Listen<ShowPopupSignal>();
    // In, out and in again: the second entry must not open the box once more.
    for (const float x : {0.0F, -8.0F, 0.0F}) {
        PlacePlayer({x, 0.35F});
        Frames(3);
    }
    Run(2);
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].Payload->Name(), "SkinData_Glow");
    EXPECT_FALSE(Find("New").IsActive());

    // Beginning the same level again shows that the opened box stays gone. A box without an id is
    // inactive too and logs an error.
    Begin(boxes + "- {template: GiftBox, name: Nameless}");
    EXPECT_FALSE(Find("New").IsActive() || Find("Nameless").IsActive());
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(testing::HasSubstr("chưa được gán ID.")));
}

} // namespace
} // namespace Quillane
