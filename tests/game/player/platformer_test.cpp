/*
 * Pins down the measures of running and jumping: how high and far a jump goes, how late or early a
 * key still counts, which steps and walls can be climbed, and how the player rides platforms.
 * Helpers begin a level, find the frame of a ledge or a landing and tap a key a set time from it.
 * Several tests repeat at different frame rates, since the results must not depend on them.
 * Smoothness is judged by the drawn position, not the body's.
 */
#include "engine/graphics/animator.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "game/player/player_fixture.hpp"

#include <cmath>

namespace Quillane {
namespace {

constexpr float RunSpeed = 5.5F;
constexpr float JumpHeight = 1.79F;

class PlatformerTest : public PlayerFixture {
protected:
    bool JumpsWithin(double seconds) {
        // A jump starts at about 10.5, so 5 is passed at once.
        return Game.RunUntil([&] { return Body().Velocity().y > 5; }, seconds);
    }

    /// Frames in `seconds`, the last of which delivers a key that is tapped now.
    int FramesTo(double seconds) const { return static_cast<int>(std::lround(seconds * Game.FramesPerSecond)); }

    /// Runs off the end of a block, and taps Space for the frame `seconds` after the first one in the air.
    void PressAfterLedge(double seconds) {
        Begin(Block({-3, -1}, {1, 0}));
        Game.Hold(Key::D);
        ASSERT_TRUE(Game.RunUntil([&] { return !IsGrounded(); }));
        // The search stopped on the first frame in the air, and the tap arrives in the frame after
        // this run: for 0.1 s at 60 Hz, 5 frames run and the sixth has the key.
        Game.Frames(FramesTo(seconds) - 1);
        Tap(Key::Space);
    }

    /// Drops onto a floor, and taps Space for the frame `seconds` before the first one on the floor.
    void PressBeforeLanding(double seconds) {
        Begin(Floor(), {0, 3});
        int framesToLand = 0;
        // The first drop counts the frames to the floor, and the second must repeat it exactly for
        // the count to hold.
        for (; !IsGrounded(); ++framesToLand) {
            Game.Frames();
        }
        Begin(Floor(), {0, 3});
        // If the landing takes 40 frames and the key is due 6 before it, 33 run and the 34th has
        // the key.
        Game.Frames(framesToLand - FramesTo(seconds) - 1);
        Tap(Key::Space);
    }

    Vec2 DrawnPosition() const {
        return Vec2(Hero().GetTransform().DrawnMatrix()[3]) + Hero().Require<Engine::SpriteRenderer>().DrawOffset();
    }
};

TEST_F(PlatformerTest, AJumpHasTheMeasuresThatLevelsAreBuiltOnAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        Game.FramesPerSecond = rate;
        Begin();
        Game.Hold(Key::D);
        Game.Run(0.2);
        Tap(Key::Space);
        Game.Frames();
        const Vec2 start = Position();
        const float height = HighestRise(0.5);
        ASSERT_TRUE(Game.RunUntil([&] { return Position().y < start.y + 0.01F; }, 1));
        const float length = Position().x - start.x;

        EXPECT_NEAR(height, JumpHeight, JumpHeight * 0.01F);
        // At 5.5 a second this is 0.7 s in the air.
        EXPECT_NEAR(length, 3.85F, 3.85F * 0.01F);
    }
}

TEST_F(PlatformerTest, AJumpIsForgivenForAWhileEitherSideOfStandingAtAnyFrameRate) {
    struct Case {
        bool IsBeforeLanding;
        double Seconds;
        bool Jumps;
    };
    for (const int rate : {30, 60, 144}) {
        // The limits lie between 0.13 and 0.2 s after a ledge, and between 0.1 and 0.2 s before a
        // landing.
        for (const auto& [isBeforeLanding, seconds, jumps] : {Case{false, 0.1, true},
                                                              {false, 0.13, true},
                                                              {false, 0.2, false},
                                                              {true, 0.1, true},
                                                              {true, 0.2, false}}) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, " << seconds << " s "
                                            << (isBeforeLanding ? "before landing" : "after the ledge"));
            Game.FramesPerSecond = rate;
            isBeforeLanding ? PressBeforeLanding(seconds) : PressAfterLedge(seconds);
            EXPECT_EQ(JumpsWithin(0.5), jumps);
        }
    }
}

TEST_F(PlatformerTest, HammeringTheKeyNeverJumpsTwice) {
    for (const int rate : {30, 60, 144, 500}) {
        Game.FramesPerSecond = rate;
        Begin();
        const float floor = Position().y;
        float highest = floor;
        // Half a second is shorter than one whole jump, so a second one would have to start in the
        // air and would add height.
        for (int frame = 0; frame < rate / 2; ++frame) {
            Tap(Key::Space);
            Game.Frames();
            highest = std::max(highest, Position().y);
        }
        EXPECT_NEAR(highest - floor, JumpHeight, 0.02F) << rate;
    }
}

TEST_F(PlatformerTest, AWallOfFourTilesCannotBeClimbedButOneOfThreeCan) {
    // A jump rises 1.79, which lies between the two walls.
    for (const auto& [top, isClimbed] : {std::pair(2.0F, false), {1.5F, true}}) {
        Begin(Floor() + Block({1, 0}, {30, top}));
        Game.Hold(Key::D);
        for (int frame = 0; frame < 240 && Position().x < 2; ++frame) {
            Tap(Key::Space);
            Game.Frames();
        }
        EXPECT_EQ(Position().x > 1, isClimbed) << top;
    }
}

TEST_F(PlatformerTest, FindsTheFloorAndNoWallAtAnySize) {
    for (const Vec3& scale : {Vec3(1), Vec3(0.5F), Vec3(2.5F), Vec3(1, 2, 1), Vec3(0.5F, 1, 1)}) {
        SCOPED_TRACE(testing::Message() << scale.x << " x " << scale.y);
        Begin(Floor() + Block({1, 0}, {2, 9}), {0, 3});
        Hero().GetTransform().SetLocalScale(scale);
        Game.Hold(Key::D);
        ASSERT_TRUE(Game.RunUntil([&] { return IsGrounded(); }, 1));
        // Holding D presses the player to the wall; this shows that it came down to the floor and
        // does not hang there.
        EXPECT_LT(Position().y, scale.y * 0.8F);
        Game.Run(0.3);
        EXPECT_TRUE(IsGrounded());
    }
}

TEST_F(PlatformerTest, ALowCeilingDoesNotCostTheNextJump) {
    Begin(Floor() + Block({-1, 0.78F}, {1, 2}));
    Tap(Key::Space);
    Game.Run(0.3);
    Tap(Key::Space);
    // In the open the first jump would still be under way after 0.3 s; here the ceiling has cut it
    // short.
    EXPECT_TRUE(JumpsWithin(0.05));
}

TEST_F(PlatformerTest, StepsOntoLowLedgesOnly) {
    for (const auto& [top, isClimbed] : {std::pair(0.125F, true), {0.25F, true}, {0.3F, false}, {0.5F, false}}) {
        SCOPED_TRACE(top);
        Begin(Floor() + Block({1, 0}, {9, top}));
        Game.Hold(Key::D);
        Game.Run(0.6);
        // 0.6 s at 5.5 covers 3.3 units, enough to pass 2 unless the face at 1 stops the player.
        EXPECT_EQ(Position().x > 2, isClimbed);
        EXPECT_NEAR(Position().y, StandingHeight + (isClimbed ? top : 0), 0.02F);
        EXPECT_FALSE(Body().IsKinematic());
    }
}

TEST_F(PlatformerTest, ThePictureGlidesUpAStep) {
    Begin(Floor() + Block({1, 0}, {9, 0.25F}));
    Game.Hold(Key::D);
    for (int frame = 0; frame < 40; ++frame) {
        const Vec2 before = DrawnPosition();
        Game.Frames();
        const Vec2 stride = DrawnPosition() - before;
        EXPECT_GE(stride.x, -0.02F) << frame;
        EXPECT_LT(stride.x, 1.7F * RunSpeed / 60) << frame;
        // With 0.06 a frame as the limit, a step of 0.25 has to be spread over at least five
        // frames.
        EXPECT_LT(std::abs(stride.y), 0.06F) << frame;
    }
    EXPECT_GT(Position().x, 3);
    EXPECT_EQ(Hero().Require<Engine::SpriteRenderer>().DrawOffset(), Vec2(0));
}

TEST_F(PlatformerTest, RidesAPlatformWithoutSlidingOrJitter) {
    for (const int rate : {30, 60, 144}) {
        for (const Vec2& velocity : {Vec2(3, 0), Vec2(-2, 1.5F), Vec2(2, -1.5F)}) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, climbing " << velocity.y);
            Game.FramesPerSecond = rate;
            Begin(Block({-1, -0.5F}, {1, 0}, "name: Ferry, layer: Platform, Rigidbody: {isKinematic: true}"));
            auto& ferry = Game.Find<Engine::Rigidbody>("Ferry");
            // The player's drawn place as seen from the platform, which stays the same if the two
            // move as one.
            const auto seat = [&] { return DrawnPosition() - Vec2(ferry.GetTransform().DrawnMatrix()[3]); };
            ferry.SetVelocity(velocity);
            Game.Run(0.3);
            const Vec2 taken = seat();
            EXPECT_NEAR(taken.x, 0, 0.06F);
            for (int frame = 0; frame < rate; ++frame) {
                Game.Frames();
                ASSERT_LT(glm::distance(seat(), taken), 0.005F);
            }
            Tap(Key::Space);
            Game.Frames();
            // The platform's own climb is added: 12 when it rises at 1.5 and 9 when it sinks at
            // 1.5.
            EXPECT_NEAR(Body().Velocity().y, 10.5F + velocity.y, 0.01F);
        }
    }
}

TEST_F(PlatformerTest, PlainGroundSlidesAwayUnderfoot) {
    Begin(Block({-3, -0.5F}, {3, 0}, "name: Rug, layer: Ground, Rigidbody: {isKinematic: true}"));
    // The layer is Ground and not Platform, and the motion is not passed on. After 1 s the rug
    // reaches from -1 to 5 and is still underfoot.
    Game.Find<Engine::Rigidbody>("Rug").SetVelocity({2, 0});
    Game.Run(1);
    EXPECT_NEAR(Position().x, 0, 0.001F);
}

TEST_F(PlatformerTest, ASpeedChangeLastsItsTimeAndIsRefusedUnderAReversal) {
    Begin();
    Game.Hold(Key::D);
    Fire(ChangeSpeedSignal{.NewSpeed = 2, .Duration = 0.5F});
    Game.Run(0.4);
    EXPECT_FLOAT_EQ(Body().Velocity().x, 2);
    Game.Run(0.2);
    EXPECT_FLOAT_EQ(Body().Velocity().x, RunSpeed);

    Fire(PlayerControlRevertedSignal{.Duration = 1});
    Fire(ChangeSpeedSignal{.NewSpeed = 2});
    Game.Frames();
    // The request for 2 changed nothing; the reversal alone turns 5.5 into -5.5.
    EXPECT_FLOAT_EQ(Body().Velocity().x, -RunSpeed);
    EXPECT_EQ(Game.Log.Count("Current strategy 'RevertControlDecorator' does not support speed modification."), 1);
}

TEST_F(PlatformerTest, ThePictureFollowsWhatThePlayerDoes) {
    Begin();
    const auto& animator = Hero().Require<Engine::Animator>();
    const auto reaches = [&](std::string_view state) {
        return Game.RunUntil([&] { return animator.StateName() == state; }, 0.5);
    };
    Game.Hold(Key::A);
    EXPECT_TRUE(reaches("Run"));
    EXPECT_NEAR(Hero().GetTransform().Right().x, -1, 1e-4F);
    // With A still held the player would run on after landing and not come to Idle.
    Game.Release(Key::A);
    Tap(Key::Space);
    for (const char* state : {"Jump", "Fall", "Land", "Idle"}) {
        EXPECT_TRUE(reaches(state)) << state;
    }
}

TEST_F(PlatformerTest, FootstepsSoundOnlyWhileRunningOnTheGround) {
    Begin();
    Game.Hold(Key::D);
    Game.Run(0.2);
    Tap(Key::Space);
    Game.Run(1);
    // The jump takes 0.7 s of the last second, so the steps have started again and the completion
    // has a loop to stop.
    Fire(LevelCompletedSignal{});
    EXPECT_FALSE(Hero().IsActive());
    EXPECT_EQ(Engine::Global<AudioRecorder>().Calls,
              (std::vector<std::string>{"loop FootstepSound", "JumpSound", "stop", "loop FootstepSound", "stop"}));
}

} // namespace
} // namespace Quillane
