/*
 * Puts the player through the modes that replace or wrap plain running: flipped gravity, reversed
 * controls, flight, orbits round a moon and bounces. A test begins a level, fires the signal that
 * changes the mode, runs for a set time and compares position, velocity or gravity scale with
 * values worked out by hand. The cases to watch are overlaps, where one effect ends, or the player
 * is hidden, while another is still at work.
 */
#include "game/player/player_fixture.hpp"
#include "game/player/player_vfx_handler.hpp"
#include "game/player/strategies/flappy_bird_movement_data_so.hpp"
#include "game/player/strategies/platformer_movement_data_so.hpp"

#include <cmath>

namespace Quillane {
namespace {

class MovementModesTest : public PlayerFixture {
protected:
    // Adds a ceiling whose underside is at y = 4, where flipped gravity can land the player.
    static std::string Room() { return Floor() + Block({-30, 4}, {30, 5}); }

    void AttachTo(std::string_view moon) const {
        Fire(ChangeToMoonAttachmentSignal{.MoonPlatformTransform = &Game.Find(moon).GetTransform()});
    }

    /// On a moon at the origin, with the player's centre at `start`.
    void BeginOnMoon(Vec2 start, const std::string& more = "") {
        Begin("  - {name: Moon}\n" + more);
        // Placed before attaching, since the distance at that moment becomes the radius of the
        // orbit.
        Body().SetPosition(start);
        AttachTo("Moon");
    }

    void Bounce(Vec2 direction, float seconds) const {
        Fire(BounceRequestedSignal{.Target = &Hero(),
                                   .JumpHeight = 3,
                                   .GravityScaleOverride = 2,
                                   .Duration = seconds,
                                   .JumpDirection = direction});
    }

    void SetVisible(bool isVisible) const { Hero().Require<Player::PlayerVFXHandler>().SetVisible(isVisible); }
};

TEST_F(MovementModesTest, RunsAndJumpsUpsideDown) {
    Begin(Room());
    Game.Hold(Key::A);
    Game.Frames();
    Fire(ToggleGravitySignal{});
    Game.Run(0.7);
    EXPECT_NEAR(Position().y, 4 - StandingHeight, 0.02F);
    EXPECT_FLOAT_EQ(Body().Velocity().x, -5.5F);
    EXPECT_NEAR(Hero().GetTransform().Up().y, -1, 1e-4F);
    EXPECT_NEAR(Hero().GetTransform().Right().x, -1, 1e-4F);

    Game.Release(Key::A);
    Tap(Key::Space);
    Game.Run(0.2);
    Tap(Key::Space);
    Game.Run(0.15);
    // Measured downwards from the ceiling. A jump takes 10.5 / (9.81 * 3) = 0.36 s to its top, so
    // 0.35 s after the first tap is close to it, and the second tap, in the air, must add nothing.
    EXPECT_NEAR(4 - StandingHeight - Position().y, 1.79F, 0.03F);

    Fire(ToggleGravitySignal{});
    Game.Run(1);
    EXPECT_NEAR(Position().y, StandingHeight, 0.02F);
    EXPECT_NEAR(Hero().GetTransform().Up().y, 1, 1e-4F);
}

TEST_F(MovementModesTest, AReversalGoesOnOverGravityToggles) {
    Begin(Room());
    Game.Hold(Key::D);
    Fire(PlayerControlRevertedSignal{.Duration = 1});
    for (const float gravityScale : {-3.0F, 3.0F, -3.0F}) {
        Fire(ToggleGravitySignal{});
        Game.Run(0.2);
        EXPECT_EQ(Body().GravityScale(), gravityScale);
        EXPECT_LT(Body().Velocity().x, 0);
    }
    Game.Run(0.5);
    EXPECT_GT(Body().Velocity().x, 0);
}

TEST_F(MovementModesTest, TwoReversalsCancelOutUntilTheLowerOneEnds) {
    Begin();
    Game.Hold(Key::D);
    Fire(PlayerControlRevertedSignal{.Duration = 0.4F});
    Fire(PlayerControlRevertedSignal{.Duration = 0.8F});
    // Samples at 0.3, 0.6 and 0.9 s: two reversals at work, then one, then none.
    for (const float speed : {5.5F, -5.5F, 5.5F}) {
        Game.Run(0.3);
        EXPECT_FLOAT_EQ(Body().Velocity().x, speed);
    }
}

TEST_F(MovementModesTest, FliesOnItsOwnAndFlapsUntilARecordBringsItDown) {
    Begin();
    Player::Strategies::FlappyBirdMovementDataSO flight;
    flight.ForwardSpeed = -3;
    flight.FlapForce = 4;
    flight.GravityScale = 1.5F;
    Fire(ChangeMovementStrategySignal{.NewStrategy = flight.CreateStrategy(Hero())});
    Game.Hold(Key::D);
    for (int flap = 0; flap < 3; ++flap) {
        Tap(Key::Space);
        Game.Frames(6);
        EXPECT_FLOAT_EQ(Body().Velocity().x, -3);
        // Six frames are 0.1 s, so 4 falls to about 2.53. The same value after each tap shows that
        // a flap sets the upward speed and does not add to it.
        EXPECT_NEAR(Body().Velocity().y, 4 - 9.81F * 1.5F * 0.1F, 0.01F);
    }
    EXPECT_NEAR(Hero().GetTransform().Right().x, -1, 1e-4F);

    const Player::Strategies::PlatformerMovementDataSO running;
    Fire(ChangeMovementStrategySignal{.NewStrategy = running.CreateStrategy(Hero())});
    Game.Frames();
    EXPECT_FLOAT_EQ(Body().Velocity().x, running.MoveSpeed);

    EXPECT_FALSE(running.CreateStrategy(Game.Find("Scope")));
    EXPECT_EQ(Game.Log.TakeErrors().size(), 1);
}

TEST_F(MovementModesTest, JumpsNoHigherAfterAFlightThanBeforeIt) {
    Begin(Floor() + "  - {template: FlightZone, position: [0, 2]}\n  - {template: RunZone, position: [3, 2]}\n");
    Game.Run(1.5);
    ASSERT_GT(Position().x, 2);
    Tap(Key::Space);
    EXPECT_NEAR(HighestRise(1), 1.79F, 0.03F);
}

TEST_F(MovementModesTest, OrbitsWithItsFeetToTheCentreEvenWhileTurningRound) {
    BeginOnMoon({0, 2});
    Game.Hold(Key::D);
    Game.Run(1);
    // An arc of 3.5 on a radius of 2 is 1.75 radians, clockwise from the top.
    const float swept = 3.5F / 2;
    EXPECT_LT(glm::distance(Position(), 2.0F * Vec2(std::sin(swept), std::cos(swept))), 0.01F);

    Game.Release(Key::D);
    Game.Hold(Key::A);
    for (int frame = 0; frame < 30; ++frame) {
        Game.Frames();
        ASSERT_GT(glm::dot(Vec2(Hero().GetTransform().Up()), Position() / 2.0F), 0.999F);
    }
    Tap(Key::Space);
    Game.Frames();
    EXPECT_NEAR(Hero().GetTransform().Up().y, 1, 1e-4F);
    EXPECT_NEAR(Hero().GetTransform().Right().x, -1, 1e-4F);
}

TEST_F(MovementModesTest, JumpsFromMoonToMoon) {
    BeginOnMoon({0, 1}, "  - {name: Next, position: [3, 0]}\n");
    Game.Hold(Key::D);
    Tap(Key::Space);
    Game.Frames();
    EXPECT_NEAR(Body().Velocity().y, 10.5F - 9.81F * 3 / 60, 0.01F);
    EXPECT_TRUE(Body().IsRotationFrozen());
    ASSERT_TRUE(Game.RunUntil([&] { return Position().x > 2.9F; }, 1));
    // Let go above the second moon, so that the player drops onto it and is attached at about 1
    // from its centre.
    Game.Release(Key::D);
    ASSERT_TRUE(Game.RunUntil([&] { return glm::distance(Position(), Vec2(3, 0)) < 1.05F; }, 1));
    AttachTo("Next");

    Game.Hold(Key::D);
    Game.Run(1);
    EXPECT_NEAR(glm::distance(Position(), Vec2(3, 0)), 1, 0.15F);
    // 3.5 radians on a radius of 1 is a little past the bottom.
    EXPECT_LT(Position().y, 0);
}

TEST_F(MovementModesTest, AReversalHoldsOnAMoon) {
    BeginOnMoon({0, 2});
    Fire(PlayerControlRevertedSignal{.Duration = 1});
    Game.Hold(Key::D);
    Game.Run(0.3);
    EXPECT_LT(Position().x, -0.9F);
}

TEST_F(MovementModesTest, AnOrbitOfNoRadiusStaysFinite) {
    BeginOnMoon({0, 0});
    Game.Hold(Key::D);
    Game.Run(0.2);
    // A division by the radius could give NaN, which equals nothing and would fail here.
    EXPECT_EQ(Position(), Vec2(0));
}

TEST_F(MovementModesTest, ABounceReachesItsHeight) {
    Begin();
    Bounce({0, 0}, 0.7F);
    EXPECT_NEAR(HighestRise(1), 3, 0.1F);
    EXPECT_EQ(Body().GravityScale(), 3);
}

TEST_F(MovementModesTest, ASecondBounceTakesOverAndItsSidewaysPushEnds) {
    Begin();
    Bounce({0, 1}, 0.2F);
    Game.Run(0.1);
    Bounce({3, 4}, 0.5F);
    Game.Run(0.4);
    // {3, 4} has length 5, so 0.6 of the speed goes sideways. The speed is sqrt(2 * 9.81 * 2 * 3)
    // = 10.85, which a height of 3 needs at gravity scale 2.
    EXPECT_NEAR(Body().Velocity().x, 0.6F * 10.85F, 0.01F);
    // The first bounce was due to end at 0.2 s; it must not give back the normal gravity during
    // the second.
    EXPECT_EQ(Body().GravityScale(), 2);
    Game.Run(0.4);
    EXPECT_EQ(Body().Velocity().x, 0);
}

TEST_F(MovementModesTest, ABounceIntoFlippedGravityLeavesItFlipped) {
    Begin(Room());
    Bounce({0, 1}, 0.3F);
    Game.Run(0.1);
    Fire(ToggleGravitySignal{});
    Game.Run(1.5);
    // The bounce ends after the flip and must not bring back the gravity it began with.
    EXPECT_NEAR(Position().y, 4 - StandingHeight, 0.02F);
}

TEST_F(MovementModesTest, AKeyReleasedWhileSwitchedOffIsNotHeldAfterwards) {
    Begin(Room());
    Game.Hold(Key::D);
    Game.Frames();
    Movement().SetEnabled(false);
    Game.Release(Key::D);
    Game.Frames();
    Movement().SetEnabled(true);
    Fire(ToggleGravitySignal{});
    Game.Frames();
    EXPECT_EQ(Body().Velocity().x, 0);
}

TEST_F(MovementModesTest, ComesBackFromHidingUnderFlippedGravity) {
    Begin(Room());
    Fire(ToggleGravitySignal{});
    SetVisible(false);
    Game.Run(0.2);
    // While hidden the player stays on the floor, though gravity has been flipped.
    EXPECT_NEAR(Position().y, StandingHeight, 0.02F);
    SetVisible(true);
    Game.Run(1);
    EXPECT_NEAR(Position().y, 4 - StandingHeight, 0.02F);
}

TEST_F(MovementModesTest, ComesBackFromHidingOnAMoonAbleToRun) {
    BeginOnMoon({0, 2}, Floor());
    SetVisible(false);
    Game.Frames();
    SetVisible(true);
    Game.Hold(Key::D);
    Game.Run(1);
    // One second at 5.5 from x = 0, so the moon has let go of the player.
    EXPECT_NEAR(Position().x, 5.5F, 0.1F);
    EXPECT_NEAR(Position().y, StandingHeight, 0.02F);
}

} // namespace
} // namespace Quillane
