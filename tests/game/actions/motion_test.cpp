/*
 * Movement actions are described in scene text, run for simulated time, and judged by where
 * objects end up, how far they have turned or grown, and when they report completion. Begin loads
 * the objects and the named paths, so it precedes Activate, and Frames, Run or RunUntil then move
 * time on. Expected values follow from speeds, distances and delays in the scene, with tolerances
 * for whole-frame steps. An object marked atStart needs no Activate.
 */
#include "engine/physics/collider.hpp"
#include "game/actions/loop_type.hpp"
#include "game/actions/path_provider.hpp"
#include "game/level_fixture.hpp"

#include <algorithm>

namespace Quillane {
namespace {

using Core::Actions::LoopType;
using testing::ElementsAre;

class MotionTest : public LevelFixture {
protected:
    /// Seconds until the object of that name has finished a run.
    double SecondsToComplete(const std::string& name) {
        // The predicate counts its own calls, so the result is a whole number of frames turned
        // into seconds. An earlier completion would satisfy it on the first call, so the object
        // must not have finished before.
        int frames = 0;
        Activate(name);
        EXPECT_TRUE(RunUntil([&] { return ++frames > 0 && Completions(name) > 0; }));
        return frames / static_cast<double>(FramesPerSecond);
    }
};

TEST(LoopCursorTest, WalksEachLoopType) {
    const auto walk = [](LoopType type, std::size_t count) {
        std::vector<std::size_t> visited{0};
        // The size check stands before Advance, so an endless cursor stops after seven entries,
        // while LoopType::None ends the walk by returning false after the last index.
        for (Core::Actions::LoopCursor cursor; visited.size() < 7 && cursor.Advance(type, count);) {
            visited.push_back(cursor.Index());
        }
        return visited;
    };
    EXPECT_THAT(walk(LoopType::None, 3), ElementsAre(0, 1, 2));
    EXPECT_THAT(walk(LoopType::Loop, 3), ElementsAre(0, 1, 2, 0, 1, 2, 0));
    EXPECT_THAT(walk(LoopType::PingPong, 3), ElementsAre(0, 1, 2, 1, 0, 1, 2));
    // A single waypoint has nowhere to turn back to, yet the cursor keeps advancing on index 0
    // instead of ending or running out of range.
    EXPECT_THAT(walk(LoopType::PingPong, 1), ElementsAre(0, 0, 0, 0, 0, 0, 0));
}

// The action itself says Loop, but the integer under Mode decides: 0 ends after the last waypoint,
// 1 starts over and 2 turns back. The waypoint named Post takes its place from the object of that
// name, here x = 3.
TEST_F(MotionTest, APathIsWalkedByTheLoopTypeOfTheBlackboard) {
    const std::vector<float> expected[] = {{1, 3, 2}, {1, 3, 2, 1, 3}, {1, 3, 2, 3, 1}};
    for (int loopType = 0; loopType < 3; ++loopType) {
        Begin(fmt::format(R"(
- template: Block
  position: [0, 2]
  BoxCollider: {{offset: [0, 1]}}
  does: [!Move {{speed: 6, delayAtWaypoint: 0.1, loopType: Loop, loopTypeKey: Mode}}]
  Blackboard: {{entries: [!Int {{key: Mode, value: {}}}]}}
- {{name: Post, position: [3, 3, 5]}}
records: {{Mode: !Key {{}}}})",
                          loopType),
              "{Block: [[1, 3], Post, [2, 3]]}");
        Activate("Block");
        Frames(2);
        std::vector<float> stops;
        // A stop is recorded when x has stayed the same for exactly three frames, so one long
        // pause counts once. That matters for loop type 0, where the block rests at x = 2 until
        // the 300 frames are over and still yields three stops.
        for (int frame = 0, still = 0; frame < 300 && stops.size() < 5; ++frame) {
            const float before = At("Block").x;
            Frames();
            still = At("Block").x == before ? still + 1 : 0;
            if (still == 3) {
                stops.push_back(before);
            }
        }
        EXPECT_THAT(stops, testing::Pointwise(testing::FloatNear(1e-3F), expected[loopType]));
        // The collider sits 1 above the origin, so a path at y = 3 keeps the object itself at y =
        // 2.
        EXPECT_EQ(At("Block").y, 2) << "it is the collider's centre that follows the path";
        EXPECT_EQ(Completions("Block"), loopType == 0 ? 1 : 0);
    }
}

TEST_F(MotionTest, AWaypointBeatsTheBlackboardWhichBeatsTheRecord) {
    Begin(R"(
- template: Actor
  does:
    - !Move
      speed: 1
      delayAtWaypoint: 0.25
      waypointSpeedsKey: Speeds
      waypointDelaysKey: Delays
      waypointOverrides:
        - {speed: 8, delay: 2}
        - {speed: 100, overrideSpeed: false, actionsAtWaypoint: [!Wait {waitDuration: 50}], actionsAtWaypointKey: Extras}
  Blackboard:
    entries:
      - !FloatArray {key: Speeds, value: [0.01, 4]}
      - !FloatArray {key: Delays, value: [50, 1]}
      - !ActionList {key: Extras, value: [!Wait {waitDuration: 3}, !Rotate {}]}
records: {Speeds: !Key {}, Delays: !Key {}, Extras: !Key {}}
)",
          "{Actor: [[4, 0], [8, 0], [12, 0]]}");
    // Each leg is 4 long. The first uses its override, 4 / 8 = 0.5 s plus a delay of 2. The second
    // has overrideSpeed off, so it takes speed 4 and delay 1 from the blackboard, and the 3 s wait
    // under Extras replaces the one of 50. The third has neither, which leaves the action's own
    // speed 1 and delay 0.25. The sum is 11.75 s.
    EXPECT_NEAR(SecondsToComplete("Actor"), (0.5 + 2) + (1 + 1 + 3) + (4 + 0.25), 0.15);
    // Turning 90 degrees during the 3 s wait means 30 degrees a second; a spin that outlived the
    // wait would have gone on through the last leg of more than 4 s.
    EXPECT_NEAR(AngleOf("Actor"), -90, 5) << "the spin ends when the path goes on";
    EXPECT_EQ(Log.Count("Action completed fired for Actor at waypoint index 3."), 1);
}

TEST_F(MotionTest, ASecondPathProviderRemovesItself) {
    Begin("- {name: Second, PathProvider: {paths: {Other: []}}}", "{Own: [[1, 2]]}");
    Frames();
    // Find throws for an object that is gone, so the whole object has been removed and not just
    // its component. The first provider keeps its own path and takes nothing over from the second.
    EXPECT_ANY_THROW(Find("Second"));
    EXPECT_EQ(World::PathProvider::Instance()->GetPathByID("Other"), nullptr);
    EXPECT_EQ(World::PathProvider::Instance()->GetPathByID("Own")->size(), 1);
}

// Each case starts at (1, 2), turned by 30 degrees, with a scale of 1 and a collider offset of
// (0.5, 0.5). A relative turn of 90 therefore ends at 120. Turning from 30 to 120 about (0, 2)
// carries the offset (1, 0) to (0, 1), hence (0, 3). Scaling to 2 moves the origin by -0.5 on both
// axes, to (0.5, 1.5), and scaling to 0.5 moves it by +0.25.
TEST_F(MotionTest, TimedMotionsEndWhereAndWhenTheyShould) {
    struct Case {
        const char* Action;
        double Seconds;
        Vec2 Position;
        float Angle;
        Vec2 Scale{1};
    };
    const Case cases[] = {
        {"!EasedMove {pathID: Way, loops: 1, easeType: InQuad}", 2, {4, 3}, 30},
        {"!EasedMove {pathID: Way, loops: 2, duration: 0.5}", 1, {1, 2}, 30},
        {"!Rotate {rotationType: ToAngle}", 1, {1, 2}, 120},
        {"!Rotate {rotationType: ToAngle, isRelative: false, loops: 2, loopType: Yoyo}", 2, {1, 2}, 90},
        {"!Rotate {rotationType: ToAngle, isRelative: false, targetAngle: 120, rotationMode: CustomWorldPoint, "
         "customPivotPoint: [0, 2]}",
         1,
         {0, 3},
         120},
        {"!Scale {speed: 2, delayAtTarget: 0.25}", 1.5, {0.5F, 1.5F}, 30, {2, 2}},
        {"!Scale {speed: 1, targetScales: [[3, 5]], axesToScale: [Horizontal]}", 1, {0, 0}, 30, {3, 1}},
        {"!Scale {speed: 1, targetScalesKey: Sizes}", 1, {1.25F, 2.25F}, 30, {0.5F, 0.5F}},
        {"!Scale {targetScales: []}", 0, {1, 2}, 30},
        {"!Reveal {bounceHeight: 1, bounceSpeed: 2}", 1, {1, 2}, 30},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Action);
        // Doubled braces come out of fmt::format as single ones; the lone pair in does takes the
        // action of the case.
        Begin(fmt::format(R"(
- template: Block
  position: [1, 2]
  rotation: 30
  BoxCollider: {{offset: [0.5, 0.5]}}
  Blackboard: {{entries: [!Vector3List {{key: Sizes, value: [[0.5, 0.5]]}}]}}
  does: [{}]
records: {{Sizes: !Key {{}}}})",
                          each.Action),
              "{Way: [[4, 2], [4, 3]]}");
        EXPECT_NEAR(SecondsToComplete("Block"), each.Seconds, 0.07);
        EXPECT_THAT(At("Block"), IsAt(each.Position.x, each.Position.y));
        EXPECT_NEAR(AngleOf("Block"), each.Angle, 0.01);
        EXPECT_THAT(ScaleOf("Block"), IsAt(each.Scale.x, each.Scale.y));
    }
}

// After 3 s Orbit has made a quarter turn clockwise about the origin. Shuttle needs 2 s for each
// way, so it is halfway back at x = 2. Pulse takes 1 s for each way and is at its large end for
// the second time.
TEST_F(MotionTest, EndlessMotionsGoOn) {
    Begin(R"(
- {template: Actor, name: Orbit, position: [1, 0], does: [!Rotate {rotationMode: CustomWorldPoint}]}
- {template: Actor, name: Shuttle, does: [!EasedMove {pathID: Way}]}
- {template: Actor, name: Pulse, does: [!Scale {speed: 1, targetScales: [[3, 3]], loopType: PingPong}]}
- {template: Wheel, position: [0, 3], spin: 10}
)",
          "{Way: [[4, 0]]}");
    const float angle = AngleOf("Blade");
    for (const char* id : {"Orbit", "Shuttle", "Pulse"}) {
        Activate(id);
    }
    Run(3);
    EXPECT_THAT(At("Orbit"), IsAt(0, -1, 0.01F));
    EXPECT_THAT(At("Shuttle"), IsAt(2, 0, 0.05F));
    EXPECT_THAT(ScaleOf("Pulse"), IsAt(3, 3, 0.1F));
    EXPECT_NEAR(AngleOf("Blade") - angle, 30, 0.1);
    // An endless rotation reports completion although it keeps turning, whereas the endless move
    // and the endless scaling do not complete.
    EXPECT_EQ(Completions("Orbit"), 1);
    EXPECT_EQ(Completions("Shuttle") + Completions("Pulse"), 0);
}

TEST_F(MotionTest, AFallingBlockHoldsStillThroughItsDelay) {
    Begin("- {template: Block, position: [0, 4], does: [!Fall {forceDirection: [5, 0], forceMagnitude: 2, forceMode: "
          "Impulse}]}");
    // Completion comes with the end of the delay and not with a landing, so the block is still in
    // its place here.
    EXPECT_NEAR(SecondsToComplete("Block"), 0.5, 0.04);
    EXPECT_THAT(At("Block"), IsAt(0, 4));
    Run(0.4);
    // Covering 0.8 in 0.4 s is 2 units a second, which is the magnitude alone: the direction [5,
    // 0] adds no length of its own.
    EXPECT_THAT(At("Block"), IsAt(0.8F, 1.55F, 0.05F));
}

TEST_F(MotionTest, FollowersKeepToTheirModeAndToWhateverIsControlled) {
    Begin(R"(
- {template: Actor, name: Across, position: [0, 3], atStart: true, does: [!Follow {moveSpeed: 4}]}
- {template: Actor, name: Down, position: [0, 3], atStart: true, does: [!Follow {moveSpeed: 4, followMode: Vertical}]}
- {template: Actor, name: Lazy, position: [0, 0.35], atStart: true, does: [!Follow {moveSpeed: 4, followMode: Lazy, minDistance: 3}]}
- template: Actor
  name: Tuned
  position: [0, 3]
  Blackboard: {entries: [!Int {key: Mode, value: 2}]}
  atStart: true
  does:
    - !SetFloat {valueKey: Pace}
    - !Follow {moveSpeed: {blackboardKey: Pace}, useBlackboardMode: true, followModeKey: Mode}
- {template: ControllableBlock, position: [4, 0.5]}
records: {Mode: !Key {}, Pace: !Key {}}
)");
    // SetFloat stands before Follow in Tuned, so that Pace is written before the speed is read
    // from it.
    Run(1);
    EXPECT_THAT(At("Across"), IsAt(-4, 3, 0.3F));
    EXPECT_THAT(At("Down"), IsAt(0, 0.35F, 0.02F));
    EXPECT_THAT(At("Tuned"), IsAt(-8, 0.35F, 0.02F));
    Run(1);
    // Tuned came to rest at x = -8, so a minimum distance of 3 holds Lazy at -5, although 2 s at
    // speed 4 would have carried it further.
    EXPECT_THAT(At("Lazy"), IsAt(-5, 0.35F, 0.1F));

    Bus().Fire(RequestSwapControlSignal{.Target = &Find("ControllableBlock")});
    // Across has to cover the 12 units from -8 to 4, which takes 3 s at speed 4.
    Run(3.5);
    EXPECT_THAT(At("Across"), IsAt(4, 3));
}

TEST_F(MotionTest, AfterFiveMinutesThePendulumStillSwingsAndTheRiderStillRides) {
    Begin(R"(
- {template: Pendulum, position: [6, 4], angle: 50}
- {template: Block, position: [-5, 2], size: [1.5, 0.5], atStart: true, does: [!Move {speed: 3, loopType: Loop}]}
)",
          "{Block: [[-5, 2], [0, 2], [-2, 3]]}");
    PlacePlayer(At("Block") + Vec2(0, 0.6F));
    Run(300);
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Frames();
        least = std::min(least, AngleOf("Pendulum"));
        most = std::max(most, AngleOf("Pendulum"));
    }
    // The lowest and the highest angle share one vector so that a single matcher can compare both
    // with the 50 degrees the swing began with.
    EXPECT_THAT(Vec2(least, most), IsAt(-50, 50, 2));
    EXPECT_THAT(At("Pendulum"), IsAt(6, 4, 0.02F));
    EXPECT_THAT(At("Player") - At("Block"), IsAt(0, 0.6F, 0.3F));
}

TEST_F(MotionTest, APendulumThatIsLetLooseSwingsByItsOwnWeight) {
    Begin("- {template: Pendulum, position: [0, 4], rotation: 70, atStart: false, does: [!Swing {type: Natural}]}");
    Run(1);
    EXPECT_NEAR(AngleOf("Pendulum"), 70, 0.01);
    Activate("Pendulum");
    // Released at 70 degrees, it has to pass -60 on the far side within 2 s, so a small loss of
    // height is allowed.
    EXPECT_TRUE(RunUntil([&] { return AngleOf("Pendulum") < -60; }, 2));
}

} // namespace
} // namespace Quillane
