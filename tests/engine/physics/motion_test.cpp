/*
 * Checks how bodies move: falling, sliding over joints, being pushed or carried, turning on
 * hinges, and being drawn between steps. Physics advances in steps of 1/60 second while the frame
 * rate can differ, so a frame may hold several steps or none, and much of what is tested lies in
 * that gap. Tests change transforms or bodies, let frames pass and compare positions with values
 * worked out by hand. Hooks lets a test act inside a step or an update.
 */
#include "physics_fixture.hpp"

#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/physics.hpp"

#include <fmt/core.h>

#include <memory>

namespace Testing {
namespace {

using namespace Engine;
using BodyMotionTest = PhysicsFixture;

TEST_F(BodyMotionTest, GravityAndImpulsesGoByTheAuthoredMassWhateverTheScale) {
    Load("- {name: Crate, scale: [3, 5], Rigidbody: {mass: 2}, BoxCollider: {}}");
    Game.Frames(60);
    // One second of fall at normal gravity, whatever the mass.
    EXPECT_THAT(Body("Crate").Velocity(), IsNear(0, -9.81, 1e-3));
    Body("Crate").AddForce({6, 0}, ForceMode::Impulse);
    // An impulse changes the velocity at once: 6 divided by the mass of 2 is 3. The scaled area of
    // 15 plays no part.
    EXPECT_EQ(Body("Crate").Velocity().x, 3);
    Body("Crate").AddForce({120, 0});
    // This is the moment of inertia of a 3 by 5 box of mass 2, so as an impulse it gives one
    // radian per second.
    Body("Crate").AddTorque(2 * (9 + 25) / 12.0F, ForceMode::Impulse);
    Game.Frames(2);
    // A plain force lasts for one step: 120 / 60 / 2 adds 1. Two frames have run, so a force that
    // lingered would have given 5.
    EXPECT_NEAR(Body("Crate").Velocity().x, 4, 1e-4);
    EXPECT_NEAR(Body("Crate").AngularVelocity(), ToDegrees(1), 0.01);
}

TEST_F(BodyMotionTest, AFastFallDoesNotTunnel) {
    Load("- {template: Runner, position: [0, 9]}\n- {template: Slab, position: [0, -0.025], scale: [1, 0.1]}");
    // At 110 units a second a step covers more than 1.8 units, while the slab is only 0.05 thick,
    // so comparing positions step by step would miss it.
    Body().SetVelocity({0, -110});
    Game.Frames(30);
    EXPECT_THAT(Body().Position(), IsNear(0, HalfHeight, 0.01));
}

TEST_F(BodyMotionTest, NothingCatchesOnFlushJoints) {
    // Three boxes fill the gaps in the tilemap's surface: one static, one kinematic and one turned
    // over by a half turn. That makes six joints between different colliders. The three walls
    // likewise share one face at x = 10, with joints at y = -1 and y = -2.
    Load(R"(
- {template: Runner}
- name: Terrain
  position: [0, -0.5]
  TilemapCollider:
  Tilemap:
    rows: |
      ####..##..##..######
      ####..##..##..###.##
- {name: Static, position: [-2.5, -0.25], BoxCollider: {size: [1, 0.5]}}
- {name: Kinematic, position: [-0.5, -0.25], BoxCollider: {size: [1, 0.5]}, Rigidbody: {isKinematic: true}}
- {name: Mirrored, position: [1.5, -0.25], rotation: [180, 0, 0], BoxCollider: {size: [1, 0.5]}}
- {name: Wall1, position: [10.5, 0], BoxCollider: {size: [1, 2]}}
- {name: Wall2, position: [10.5, -1.5], BoxCollider: {}, Rigidbody: {isKinematic: true}}
- {name: Wall3, position: [10.5, -7], BoxCollider: {size: [1, 10]}}
)");
    // The runs alternate in direction and differ in speed, starting point and height of drop, so
    // that the joints are met at many different offsets within a step.
    for (int run = 0; run < 100; ++run) {
        const float side = run % 2 == 0 ? 1 : -1;
        const float speed = 2.5F + run * 0.083F;
        Body().SetPosition({-side * (4.5F - run * 0.0037F), HalfHeight + run % 5 * 0.4F});
        Body().SetVelocity({0, 0});
        // A runner that gets stuck fails the first assertion below, which leaves the test, so the
        // loop cannot hang.
        while (side * Body().Position().x < 4) {
            const float expected = Body().Position().x + side * speed / 60;
            Drive(side * speed);
            ASSERT_NEAR(Body().Position().x, expected, 1e-3) << "run " << run;
            // An edge that catches would also throw the runner upwards, which shows as a positive
            // y velocity.
            ASSERT_LT(Body().Velocity().y, 0.01) << "run " << run;
        }

        // Now the runner is pressed against the wall while it falls freely past both joints. It
        // starts beyond the terrain's end, so nothing below stops it.
        Body().SetPosition({9.7F, 0.5F - run * 0.007F});
        Body().SetVelocity({0, 0});
        for (int step = 1; step <= 30; ++step) {
            Drive(speed);
            // The factor 3 is the runner's own gravity scale. Any friction or catching at the wall
            // would make the fall slower than this.
            ASSERT_NEAR(Body().Velocity().y, -9.81 * 3 * step / 60, 1e-2) << "run " << run;
        }
        ASSERT_NEAR(Body().Position().x, 10 - HalfWidth, 0.02);
    }
}

TEST_F(BodyMotionTest, AFloorPieceDropsOutBetweenFlushWalls) {
    for (const char* isFrozen : {"true", "false"}) {
        // Each case gets an engine of its own, as the piece and the runner have fallen away by the
        // end.
        Game.Relaunch();
        // Braces that belong to the scene are doubled because the text goes through fmt::format;
        // the single pair takes isFrozen.
        Load(fmt::format(R"(
- {{template: Runner, position: [1.4, 0.35]}}
- name: Terrain
  position: [0, -1]
  TilemapCollider:
  Tilemap:
    rows: |
      ##.......##
      .#.......#.
      ##.......##
      ##.......#.
- name: Piece
  position: [0, -0.25]
  BoxCollider: {{size: [3.5, 0.5]}}
  Rigidbody: {{isKinematic: true, freezeRotation: {}}}
)",
                         isFrozen));
        Game.Frames(40);
        // The piece is held for 40 frames first, so that the runner comes to rest on it.
        Body("Piece").SetKinematic(false);
        Game.Frames(60);
        // One second of free fall is about 4.9 units, from -0.25 to roughly -5.2. A piece that
        // sticks between the walls for a while does not get below -4.
        EXPECT_LT(Body("Piece").Position().y, -4) << isFrozen;
        EXPECT_LT(Body().Position().y, -4) << isFrozen;
    }
}

TEST_F(BodyMotionTest, ASleeperFallsWhenItsSupportGoes) {
    // The support vanishes in seven ways: moved, shrunk to nothing, deactivated, destroyed, made a
    // trigger, made to fall itself, and taken out of the simulation.
    const std::function<void()> removals[] = {
        [&] { Place("Slab").SetPosition(Vec2(9, 0)); },
        [&] { Place("Slab").SetLocalScale(Vec3(0)); },
        [&] { Game.Find("Slab").SetActive(false); },
        [&] { Game.Find("Slab").Destroy(); },
        [&] { Game.Find<Collider>("Slab").SetTrigger(true); },
        [&] { Game.Find("Slab").AddComponent<Rigidbody>(); },
        [&] { Game.Find("Slab").AddComponent<Rigidbody>().SetSimulated(false); },
    };
    for (const auto& remove : removals) {
        Game.Relaunch();
        // The runner is allowed to sleep here, so each removal has to wake it. A sleeper that is
        // not woken would stay hanging in the air.
        Load("- {template: Runner, Rigidbody: {neverSleeps: false}}\n- {template: Slab}");
        Game.Frames(60);
        EXPECT_NEAR(Body().Position().y, HalfHeight, 0.01);
        remove();
        Game.Frames(40);
        // The loop variable refers to an element of the array, so the difference of addresses is
        // the number of the failing case.
        EXPECT_LT(Body().Position().y, -1) << &remove - removals;
    }
}

TEST_F(BodyMotionTest, AWallPushesHoweverItIsMoved) {
    Load(R"(
- {template: Runner, Rigidbody: {neverSleeps: false}}
- {template: Slab, scale: [20, 1]}
- {name: Wall, position: [-2, 1], BoxCollider: {size: [1, 2]}}
)");
    // Lets the runner come to rest, moves the wall for 30 frames and expects the runner to touch
    // the wall's right face while still standing on the floor.
    const auto expectPushed = [&](const std::function<void()>& advance) {
        Body().SetVelocity({0, 0});
        Game.Frames(60);
        for (int step = 0; step < 30; ++step) {
            advance();
            Game.Frames();
        }
        EXPECT_THAT(Body().Position(),
                    IsNear(Game.Find<Collider>("Wall").Bounds().Max.x + HalfWidth, HalfHeight, 0.03));
    };
    Transform& wall = Place("Wall");
    // Each push starts where the last one left wall and runner, so the order of these calls
    // matters.
    expectPushed([&] { wall.SetPosition(wall.Position() + Vec3(0.2F, 0, 0)); });
    // The wall grows on both sides, so a gain of 0.2 in width moves its right face by 0.1.
    expectPushed([&] { wall.SetLocalScale(wall.LocalScale() + Vec3(0.2F, 0, 0)); });
    // From here on the wall has a body, and the same push is made through its transform and then
    // through the body.
    Rigidbody& body = wall.Object().AddComponent<Rigidbody>();
    body.SetKinematic(true);
    expectPushed([&] { wall.SetPosition(wall.Position() + Vec3(0.1F, 0, 0)); });
    expectPushed([&] { body.MovePosition(body.Position() + Vec2(0.2F, 0)); });
}

TEST_F(BodyMotionTest, ABridgeTurnedThroughItsTransformLiftsWhatStandsOnIt) {
    Load("- {template: Runner, position: [1.5, 0.35]}\n- {name: End, children: [{template: Slab}]}");
    for (int step = 1; step <= 20; ++step) {
        // Twenty turns of 1.5 degrees tilt the bridge to 30 degrees about its left-hand support at
        // the origin.
        Place("End").Rotate(1.5F);
        Drive(0);
        // The toe is the runner's lower right corner, the one that meets a slope rising to the
        // right. The bridge's surface passes through the origin, so the product with its up
        // direction is the toe's height above it.
        const Vec3 toe = Place("Runner").TransformPoint({HalfWidth, -HalfHeight, 0});
        ASSERT_NEAR(glm::dot(toe, Place("End").Up()), 0, 0.02) << step;
    }
    // The whole turn counts as one lasting contact.
    EXPECT_THAT(Probe().Take(), testing::ElementsAre("hit Slab"));
}

TEST_F(BodyMotionTest, ARiderStaysOnAPlatformThatStartsTurnsAndStops) {
    Load("- {template: Runner}\n- {template: Slab, Rigidbody: {isKinematic: true}}");
    Game.Frames(10);
    Rigidbody& slab = Body("Slab");
    for (const Vec2& velocity : {Vec2(0, 3), Vec2(0), Vec2(0, -4), Vec2(3, 0), Vec2(-2, 2), Vec2(2, -2), Vec2(0)}) {
        for (int step = 0; step < 40; ++step) {
            const Vec2 target = slab.Position() + velocity / 60.0F;
            // When the platform rests, nothing is asked of it at all, so the stop itself is tested
            // and not a move to the same place.
            if (velocity != Vec2(0)) {
                slab.MovePosition(target);
            }
            Drive(velocity.x);
            ASSERT_EQ(slab.Position(), target);
            // A move by MovePosition does not leave a velocity behind on the body.
            ASSERT_EQ(slab.Velocity(), Vec2(0));
            // 0.25 is half the slab's thickness. The runner must neither lift off when the
            // platform drops nor sink in when it rises.
            ASSERT_THAT(Body().Position() - target, IsNear(0, 0.25 + HalfHeight, 0.006));
        }
    }
}

TEST_F(BodyMotionTest, AMirrorSurvivesTurningAndAppliesToChildren) {
    Load(R"(
- name: Crate
  rotation: [0, 180, 0]
  Rigidbody: {gravityScale: 0}
  CircleCollider:
  children: [{name: Tip, position: [2, 1], BoxCollider: {isTrigger: true}, ContactProbe: {}}]
- {name: Mark, position: [-1, -2], CircleCollider: {radius: 0.1}}
)");
    // The half turn about y puts Tip at (-2, 1). A quarter turn in one second takes it on to (-1,
    // -2), where Mark waits.
    Body("Crate").SetAngularVelocity(90);
    EXPECT_THAT(Heard(60, "Tip"), testing::ElementsAre("enter Mark"));
    EXPECT_THAT(Place("Tip").Position(), IsNear(-1, -2, 1e-3));

    // The crate keeps spinning. Turned about x instead, Tip starts at (2, -1) and another quarter
    // turn brings it to (1, 2).
    Place("Crate").SetEulerAngles({180, 0, 0});
    Game.Frames(60);
    EXPECT_THAT(Place("Tip").Position(), IsNear(1, 2, 1e-3));

    Body("Crate").SetKinematic(true);
    // The angle is absolute and goes with the mirror about y: 90 degrees takes (-2, 1) to (-1,
    // -2). Counted from the half turn about x it would have ended at (1, 2).
    Body("Crate").MoveRotation(90);
    Game.Frames(3);
    EXPECT_THAT(Place("Tip").Position(), IsNear(-1, -2, 1e-3));
}

TEST_F(BodyMotionTest, OnlyAnIdleKinematicBodyGoesAlongWithTheBodyAboveIt) {
    Load(R"(
- name: Cart
  children:
    - {name: Idle, position: [0, 2], Rigidbody: {isKinematic: true}}
    - {name: Free, position: [0, 4], Rigidbody: {}}
)");
    // The cart gets its body after its children already have theirs.
    Rigidbody& cart = Game.Find("Cart").AddComponent<Rigidbody>();
    cart.SetKinematic(true);
    cart.SetVelocity({3, 0});
    Game.Frames(60);
    EXPECT_THAT(Body("Idle").Position(), IsNear(3, 2, 1e-3));
    // Added up in steps, the fall is 9.81 / 3600 * 1830, or about 4.99 units from 4, and the
    // cart's sideways motion leaves x at 0.
    EXPECT_THAT(Body("Free").Position(), IsNear(0, -1, 0.02));
}

TEST_F(BodyMotionTest, DrawingInterpolatesButNotAcrossATeleport) {
    // Four frames to a step: at 24 units a second a step covers 0.4, so each frame should draw 0.1
    // more.
    Game.FramesPerSecond = 240;
    Load("- {name: Dot, Rigidbody: {gravityScale: 0}}");
    const auto drawnX = [&] { return Place("Dot").DrawnMatrix()[3].x; };
    Body("Dot").SetVelocity({24, 0});
    Game.Frames(4);
    for (int frame = 1; frame <= 9; ++frame) {
        // Turning round is no teleport.
        Place("Dot").SetEulerAngles({0, frame * 180, 0});
        Game.Frames();
        EXPECT_NEAR(drawnX(), frame * 0.1, 1e-3);
    }
    Body("Dot").SetPosition({-5, 0});
    Game.Frames();
    // The comparison is exact, since any blending with the old place would show a point in
    // between.
    EXPECT_EQ(drawnX(), -5);
}

/// Runs `EachStep` at every step, as a script's `FixedUpdate` would, and `EachFrame` at every frame's updates, as a
/// tween would.
class Hooks final : public Component {
public:
    // Both hooks start as functions that do nothing, because calling an empty std::function
    // throws. A test can then set just the one it needs.
    std::function<void()> EachStep = [] {};
    std::function<void()> EachFrame = [] {};

private:
    void FixedUpdate() override { EachStep(); }
    void Update() override { EachFrame(); }
};

TEST_F(BodyMotionTest, AMoveBetweenFramesIsCoveredAcrossTheFramesSteps) {
    constexpr float Sweep = 1.2F;
    // Each case has a blade and a mark of its own, a row apart from the others.
    int row = 0;
    // Adds a blade at the given x and a mark at x = 0 in a new row, runs a frame so that both
    // exist in the world, and returns the blade's name.
    const auto blade = [&](float x) {
        ++row;
        Load(fmt::format(R"(
- {{name: Blade{0}, position: [{1}, {2}], BoxCollider: {{size: [0.1, 1], isTrigger: true}}, ContactProbe: {{}}}}
- {{name: Mark{0}, position: [0, {2}], Rigidbody: {{gravityScale: 0}}, CircleCollider: {{radius: 0.05}}}}
)",
                         row, x, 3 * row));
        Game.Frames();
        return fmt::format("Blade{}", row);
    };
    const auto moveTo = [&](const std::string& name, float x) { Place(name).SetPosition({x, 3 * row, 0}); };

    // However many steps a frame holds, a blade swept past a mark in one frame meets it: the frame's first step takes
    // it its share of the way, which is onto the mark, and a body is seen in each step where that step has it. A
    // teleport takes it all the way at once.
    for (const int rate : {60, 30, 20, 15}) {
        for (const bool isKinematic : {false, true}) {
            const std::string which = fmt::format("{} fps, {}", rate, isKinematic ? "kinematic" : "static");
            Game.FramesPerSecond = rate;
            // The first step covers Sweep * rate / 60, so starting that far to the left ends it
            // exactly on the mark. At 30 frames a second the blade starts at -0.6, is at 0 after
            // one step and at 0.6 after two.
            const float start = -Sweep * static_cast<float>(rate) / 60;
            const std::string name = blade(start);
            // Where its own body says it is, at each step.
            auto seen = std::make_shared<std::vector<float>>();
            if (isKinematic) {
                Game.Find(name).AddComponent<Rigidbody>().SetKinematic(true);
                // The name and the list are captured by value, as blades from earlier rounds stay
                // in the scene and go on calling their hooks after the round's own variables are
                // gone.
                Game.Find(name).GetOrAddComponent<Hooks>().EachStep = [&, name, seen] {
                    seen->push_back(Body(name).Position().x);
                };
                Game.Frames();
                // Drops what was noted while the body was being set up, leaving only the steps of
                // the sweep.
                seen->clear();
            }

            moveTo(name, start + Sweep);
            // Questions to the world see it where it was put, before the steps and after them.
            std::vector<Collider*> found;
            // 0.4 above the row's middle is within the blade's half height of 0.5 but well clear
            // of the mark.
            Physics::OverlapPoint({start + Sweep, 3 * row + 0.4F}, found);
            EXPECT_THAT(found, testing::ElementsAre(&Game.Find<Collider>(name))) << which;
            EXPECT_THAT(Heard(1, name), testing::Contains("enter Mark" + std::to_string(row))) << which;
            // One step at 60 frames a second, two at 30, three at 20 and four at 15.
            EXPECT_EQ(seen->size(), isKinematic ? 60 / rate : 0) << which;
            for (std::size_t step = 0; step < seen->size(); ++step) {
                EXPECT_NEAR(seen->at(step), start + Sweep * static_cast<float>((step + 1) * rate) / 60, 1e-5)
                    << which << ", step " << step;
            }
            Physics::OverlapPoint({start + Sweep, 3 * row + 0.4F}, found);
            EXPECT_THAT(found, testing::ElementsAre(&Game.Find<Collider>(name))) << which;

            // Brings the blade back and throws away whatever that caused. Below, a move is
            // followed by a teleport in the same frame, which must cancel the sweep altogether.
            Physics::Teleport(Place(name), {start, 3 * row, 0});
            Game.Frames();
            Probe(name).Take();
            moveTo(name, start + Sweep);
            Physics::Teleport(Place(name), {start, 3 * row, 0});
            EXPECT_THAT(Heard(1, name), testing::IsEmpty()) << which;
        }
    }

    // Moved in the first of a frame's two steps, it is all the way there in that step.
    Game.FramesPerSecond = 30;
    // Starts 0.6 left of the mark and jumps to 0.6 right of it from within a step. If the move
    // were spread over steps, the blade would pass the mark and be heard.
    const std::string name = blade(-Sweep / 2);
    int steps = 0;
    Game.Find(name).GetOrAddComponent<Hooks>().EachStep = [&] {
        if (++steps == 1) {
            moveTo(name, Sweep / 2);
        }
    };
    EXPECT_THAT(Heard(1, name), testing::IsEmpty());
    EXPECT_EQ(steps, 2);
}

TEST_F(BodyMotionTest, ABodyThatMovesItselfWhileItsTransformTurnsKeepsItsPace) {
    // As a path follows its waypoints, while a tween turns the same body.
    Load("- {name: Wheel, Rigidbody: {isKinematic: true}, BoxCollider: {size: [1, 1]}}");
    Game.FramesPerSecond = 30;
    Transform& wheel = Place("Wheel");
    // The turn touches only the rotation, yet it changes the transform in every frame while the
    // body is under way by itself.
    Game.Find("Wheel").GetOrAddComponent<Hooks>().EachFrame = [&] { wheel.Rotate(20); };
    std::vector<float> read;
    Game.Find("Wheel").GetOrAddComponent<Hooks>().EachStep = [&] {
        read.push_back(Body("Wheel").Position().x);
        Body("Wheel").MovePosition(Body("Wheel").Position() + Vec2(0.1F, 0));
    };
    for (int frame = 1; frame <= 4; ++frame) {
        Game.Frames();
        // The picture is one step behind, as at any pace: the second step did not start from the frame's first.
        EXPECT_NEAR(wheel.DrawnMatrix()[3].x, 0.2F * frame - 0.1F, 1e-4) << "frame " << frame;
    }

    // Four frames of two steps each. The readings go up evenly from 0 to 0.7, so no step starts
    // from an outdated place.
    ASSERT_EQ(read.size(), 8);
    for (std::size_t step = 0; step < read.size(); ++step) {
        EXPECT_NEAR(read[step], 0.1F * static_cast<float>(step), 1e-4) << "step " << step;
    }
    EXPECT_NEAR(wheel.Position().x, 0.8F, 1e-4);
}

TEST_F(BodyMotionTest, ABodyThatMovesItselfInOnlyOneOfAFramesStepsStaysWhereItsTransformIs) {
    // As a path that reaches a waypoint, while a turn that adds to where it was goes on moving the same body.
    Load("- {name: Lift, Rigidbody: {isKinematic: true}, BoxCollider: {size: [1, 1]}}");
    Transform& lift = Place("Lift");
    // Starts as true so that the very first step moves the body, whether or not an update came
    // before it.
    bool isFirstStep = true;
    Game.Find("Lift").GetOrAddComponent<Hooks>().EachFrame = [&] {
        lift.SetPosition(lift.Position() + Vec3(0.5F, 0, 0));
        isFirstStep = true;
    };
    Game.Find("Lift").GetOrAddComponent<Hooks>().EachStep = [&] {
        // The exchange lets one step through and turns away the rest until the next update.
        if (std::exchange(isFirstStep, false)) {
            Body("Lift").MovePosition(Body("Lift").Position() + Vec2(0, 0.1F));
        }
    };
    for (const int rate : {60, 30, 20}) {
        Game.FramesPerSecond = rate;
        // Puts both coordinates back to zero, so each rate starts its count afresh.
        Physics::Teleport(lift, Vec3(0));
        Game.Frames();
        for (int frame = 1; frame <= 3; ++frame) {
            Game.Frames();
            const std::string which = fmt::format("{} fps, frame {}", rate, frame);
            // One frame has already run before the loop, hence frame + 1. Sideways motion comes
            // from the transform and upward motion from the body, and neither may be lost or
            // counted twice.
            EXPECT_THAT(Vec2(lift.Position()), IsNear(0.5F * (frame + 1), 0.1F * (frame + 1), 1e-4)) << which;
            EXPECT_THAT(Body("Lift").Position(), IsNear(0.5F * (frame + 1), 0.1F * (frame + 1), 1e-4)) << which;
        }
    }
}

TEST_F(BodyMotionTest, AColliderSwitchedOnDuringTheStepsOfAMoveIsBuiltWhereItsTransformPutsIt) {
    // As a trigger that arms a part of a ferry that a tween carries.
    Load(R"(
- name: Ferry
  Rigidbody: {isKinematic: true}
  BoxCollider: {size: [1, 0.2]}
  children:
    - {name: Flag, position: [0, 2], BoxCollider: {size: [0.2, 0.2], isTrigger: true, enabled: false}}
)");
    Game.FramesPerSecond = 30;
    bool isMoved = false;
    Game.Find("Ferry").GetOrAddComponent<Hooks>().EachFrame = [&] {
        // The ferry is moved in the first update only; later ones leave it alone.
        if (!std::exchange(isMoved, true)) {
            Place("Ferry").SetPosition({1, 0, 0});
        }
    };
    // In the first step of the frame that covers the move.
    Game.Find("Ferry").GetOrAddComponent<Hooks>().EachStep = [&] { Game.Find<Collider>("Flag").SetEnabled(isMoved); };
    Game.Frames(2);

    std::vector<Collider*> found;
    // The ferry went from 0 to 1, so the flag belongs at x = 1.
    Physics::OverlapPoint({1, 2}, found);
    EXPECT_THAT(found, testing::ElementsAre(&Game.Find<Collider>("Flag")));
    // Halfway through the move the body is at 0.5 while the transform says 1. A flag attached with
    // that difference would end up at 1.5.
    Physics::OverlapPoint({1.5F, 2}, found);
    EXPECT_THAT(found, testing::IsEmpty());
}

class HingeTest : public PhysicsFixture {
protected:
    // Hangs a blade three units below a hinge at (1, 4), tilted by the given angle. The rope is
    // held still for five frames and then released, so motion starts when this returns.
    HingeJoint& Hang(float tilt) {
        Load(fmt::format(R"(
- name: Rope
  position: [1, 4]
  rotation: {}
  Rigidbody: {{isKinematic: true}}
  HingeJoint:
  children: [{{name: Blade, position: [0, -3], CircleCollider: {{radius: 0.3, isTrigger: true}}}}]
)",
                         tilt));
        Game.Frames(5);
        Body("Rope").SetKinematic(false);
        return Game.Find<HingeJoint>("Rope");
    }
};

TEST_F(HingeTest, AMotorReachesEachLimitExactlyAndOnTime) {
    HingeJoint& hinge = Hang(0);
    hinge.SetLimits(HingeLimits{-50, 50});
    // The way from the middle to the first limit is 50 degrees at 100 a second, or 30 steps. Each
    // later way is 100 degrees and takes 60.
    int dueSteps = 30;
    for (const float side : {1, -1, 1, -1}) {
        hinge.SetMotor(HingeMotor{side * 100, 10000});
        int steps = 0;
        // The angle is compared exactly, and the bound of 200 steps ends the loop if the limit is
        // never quite reached.
        for (; hinge.Angle() != side * 50 && steps < 200; ++steps) {
            Game.Frames();
        }
        EXPECT_NEAR(steps, std::exchange(dueSteps, 60), 1);
        // 2.298 and 1.928 are 3 times the sine and cosine of 50 degrees.
        EXPECT_THAT(Place("Blade").Position(), IsNear(1 + side * 2.298, 4 - 1.928, 0.01));
    }
}

TEST_F(HingeTest, LetLooseItSwingsToTheOtherSideInHalfAPeriod) {
    HingeJoint& hinge = Hang(30);
    // Moves the hinge itself before the swing, so the rope has to hang from the new place.
    Place("Rope").SetPosition(Vec2(-2, 4));
    // A pendulum of length 3 has a period of about 3.47 seconds, and some 3.53 when it swings out
    // by 30 degrees. Half of that is about 106 frames.
    Game.Frames(106);
    // The angle counts from the tilt at the start: swinging from 30 degrees on one side to 30 on
    // the other makes -60.
    EXPECT_NEAR(hinge.Angle(), -60, 0.5);
    EXPECT_THAT(Body("Rope").Position(), IsNear(-2, 4, 1e-3));
}

} // namespace
} // namespace Testing
