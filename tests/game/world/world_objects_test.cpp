/*
 * Tests the objects of a level one by one: hazards, pads, scaling blocks, gravity and flight
 * zones, moons, buttons and darkness. Each test begins a level from templates, places or steers
 * the player and lets time run, then compares positions, scales, colours or signals. Many limits
 * come from the layout, such as a block's edge plus or minus the player's resting height of 0.35,
 * so a changed position in the YAML changes the expected numbers.
 */
#include "engine/core/time.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/level_fixture.hpp"
#include "game/popups/popup_request_so.hpp"

#include <algorithm>

namespace Quillane {
namespace {

using Engine::Key;
using WorldObjectTest = LevelFixture;

TEST_F(WorldObjectTest, DeadlyThingsKillThePlayerAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"template: Nibs, width: 1.5, position: [-5, 0]", "hazard"},
        {"template: Wheel, position: [-5, 0.5]", "hazard"},
        {"template: Block, position: [-5, 0.5], Hazard: ", "hazard"},
        {"template: GrowingBlock, position: [-5, 0.5], touch: Kill", ""},
    };
    const auto& kills = Listen<PlayerKilledSignal>();
    for (const auto& [object, reason] : cases) {
        SCOPED_TRACE(object);
        // Doubled braces are literal ones in a format string, so each object ends up in a single
        // pair. The crate hangs above the object and drops onto it.
        Begin(fmt::format(
            "- {{{}}}\n- {{name: Crate, position: [-4.8, 2], Rigidbody: , BoxCollider: {{size: [0.2, 0.2]}}}}",
            object));
        const std::size_t before = kills.size();
        Run(1);
        // In this first second only the crate can touch the object, and it must not count as a
        // kill. The list grows over all cases, so each compares with its own start.
        EXPECT_EQ(kills.size(), before);
        Hold(Key::D);
        Run(0.6);
        Release(Key::D);
        // An assertion that stops the test, because back() below needs an element.
        ASSERT_EQ(kills.size(), before + 1);
        EXPECT_EQ(kills.back().KilledObject.Get(), &Find("Player"));
        EXPECT_EQ(kills.back().Reason, reason);
    }
}

TEST_F(WorldObjectTest, APadThrowsWhatLandsOnItAlongItsUp) {
    Begin(
        "- {template: Eraser, position: [-6, 0], height: 3}\n- {template: Eraser, position: [3, 0.3], rotation: -30}");
    const auto& bounces = Listen<BounceRequestedSignal>();
    Hold(Key::D);
    Run(0.5);
    Release(Key::D);
    EXPECT_TRUE(bounces.empty()) << "its side does nothing";

    PlacePlayer({-6, 1});
    // Together with the next line this brackets the peak of the throw between 3.5 and 3.8.
    EXPECT_TRUE(RunUntil([&] { return At("Player").y > 3.5; }, 1));
    EXPECT_FALSE(RunUntil([&] { return At("Player").y > 3.8; }, 0.3));
    PlacePlayer({3.3F, 1.5F});
    Run(0.5);
    ASSERT_EQ(bounces.size(), 2);
    // Turned by -30 degrees, the pad's up is (sin 30, cos 30), or (0.5, 0.866), so the player is
    // thrown to the right. Entry 0 is the bounce on the first pad.
    EXPECT_THAT(bounces[1].JumpDirection, IsAt(0.5F, 0.866F));
    EXPECT_GT(At("Player").x, 4.5);
}

TEST_F(WorldObjectTest, APadThatIsHitDuringItsSquashReturnsToItsShape) {
    Begin("- {template: Eraser}");
    // Six frames are too few for the squash to end, so each hit after the first lands on a pad
    // that is already out of shape.
    for (int hit = 0; hit < 3; ++hit) {
        PlacePlayer({0, 0.75F});
        Frames(6);
    }
    EXPECT_GT(ScaleOf("Rubber").x, 1.02);
    PlacePlayer({-8, 0.35F});
    Run(1);
    // The pad must return to its original scale, not to one it happened to have when it was hit
    // again.
    EXPECT_THAT(ScaleOf("Rubber"), IsAt(1, 1));
}

TEST_F(WorldObjectTest, AScaleObjectIgnoresActivationsWhileItRunsAndThenStartsOver) {
    Begin("- {template: GrowingBlock, position: [0, 3], scales: [[2, 2], [4, 4]], speed: 1, ScaleObject: {axesToScale: "
          "[Vertical]}}");
    Activate("GrowingBlock");
    Run(1.5);
    Activate("GrowingBlock");
    Run(1);
    // A height of 3 lies on the way from 2 to 4, so the second activation did not start the run
    // again. The width stays 1 because only the vertical axis is scaled.
    EXPECT_THAT(ScaleOf("GrowingBlock"), IsAt(1, 3, 0.15F));
    Run(2);
    EXPECT_THAT(ScaleOf("GrowingBlock"), IsAt(1, 4));
    Activate("GrowingBlock");
    Run(1);
    EXPECT_THAT(ScaleOf("GrowingBlock"), IsAt(1, 1, 0.1F));
}

TEST_F(WorldObjectTest, APushingScaleObjectThrowsThePlayerOff) {
    Begin("- {template: GrowingBlock, position: [0, 0.5], touch: Push}");
    PlacePlayer({0, 1.5F});
    EXPECT_TRUE(RunUntil([&] { return At("Player").y > 2.5; }, 1));
}

TEST_F(WorldObjectTest, GravityIsFlippedExactlyWhileThePlayerIsInside) {
    Begin("- {template: GravityZone, position: [0, 2]}\n- {template: Block, position: [0, 4], size: [8, 1]}");
    PlacePlayer({0, 0.35F});
    Run(1);
    // The block's underside is at 3.5, so a player who falls upwards rests 0.35 below it, at 3.15.
    EXPECT_NEAR(At("Player").y, 3.15, 0.02);
    Hold(Key::D);
    Run(1);
    // Walking right has led out of the zone, so gravity is back to normal and the player stands on
    // the floor again.
    EXPECT_NEAR(At("Player").y, 0.35, 0.02);
}

TEST_F(WorldObjectTest, AMoonCatchesThePlayer) {
    Begin("- {template: Moon, position: [0, 2.5]}");
    PlacePlayer({0, 4});
    Run(0.5);
    Hold(Key::D);
    ASSERT_TRUE(RunUntil([&] { return At("Player").x < -1; }, 3));
    // The key points right, yet the player gets to the left of -1, so it has gone round the moon.
    // Its distance from the centre must still be that of the surface.
    EXPECT_NEAR(glm::distance(At("Player"), At("Moon")), 1.3, 0.1);
}

TEST_F(WorldObjectTest, ZonesStartAndEndFlight) {
    Begin("- {template: FlightZone, position: [-5, 2]}\n- {template: RunZone, position: [0, 2]}");
    PlacePlayer({-5, 0.35F});
    EXPECT_TRUE(RunUntil([&] { return At("Player").x > -1; }, 2)) << "flight goes forwards by itself";
    Run(2);
    // The flight has ended at the run zone: the player is back on the floor and, with no key held,
    // stays there.
    EXPECT_THAT(At("Player"), IsAt(-0.7F, 0.35F, 0.15F));
}

TEST_F(WorldObjectTest, AButtonInTheWorldCanBeClicked) {
    Begin("- {template: PopupButton, position: [2, 2], popup: BlankRequest}");
    const auto& popups = Listen<ShowPopupSignal>();
    // A click is a press and a release at the same point, each handled in a frame of its own.
    // Pointer events use screen positions, so the button's place is converted.
    for (const Engine::PointerPhase phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
        Post(Engine::PointerEvent{.Phase = phase, .Position = Engine::Camera::Main()->WorldToScreenPoint({2, 2})});
        Frames();
    }
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].PopupData->Name(), "BlankRequest");
}

TEST_F(WorldObjectTest, DarknessFadesOnUnscaledTimeAndItsLightFollowsThePlayer) {
    Begin("- {template: Darkness}\n- {template: Trigger, signals: [!ToggleDarkness {revertAfterSeconds: 3}]}");
    const GameObject& overlay = *Find("Darkness").FindChild("Overlay");
    const auto alpha = [&] { return overlay.Require<Engine::SpriteRenderer>().GetColor().A; };
    EXPECT_FALSE(overlay.IsActive());
    PlacePlayer({0, 0.35F});
    Frames(3);
    EXPECT_THAT(At("Spotlight"), IsAt(0, 0.35F, 0.02F));
    // With scaled time at a standstill, only unscaled time can move the fade and the revert.
    Engine::Time::SetScale(0);
    Run(4.4);
    // The overlay is fully dark at 4.4 seconds, still active at 5.8 and gone at 6.1, which leaves
    // room for the three seconds of darkness and a fade on either side.
    EXPECT_EQ(alpha(), 1);
    Run(1.4);
    EXPECT_TRUE(overlay.IsActive());
    Run(0.3);
    EXPECT_FALSE(overlay.IsActive() || Find("Spotlight").IsActive());

    Bus().Fire(ToggleDarknessSignal{.IsEnabled = true, .FadeDuration = 1, .Loop = true});
    // A looping fade of one second goes up and down in turn, so samples at whole seconds alternate
    // between 1 and 0.
    for (const float expected : {1.0F, 0.0F, 1.0F, 0.0F, 1.0F}) {
        Run(1);
        EXPECT_NEAR(alpha(), expected, 0.05);
    }
    Bus().Fire(ToggleDarknessSignal{.IsEnabled = false, .FadeDuration = 1});
    // The loop was stopped while dark, so the way back takes the full second.
    Run(1.1);
    EXPECT_FALSE(overlay.IsActive());
}

} // namespace
} // namespace Quillane
