/*
 * Runs tweens on a test engine's clock and checks where they leave a transform, when they complete
 * and when they let go of whoever awaits them. The tests start a tween on the fixture's `Thing`,
 * let time pass with `Game.Run`, then read the transform back. Most use linear easing, so that a
 * position at a given second can be worked out by hand. The last two await a tween through `Watch`
 * and end it early, by destroying its target or by throwing.
 */
#include "engine/core/time.hpp"
#include "engine/tween/tween_player.hpp"
#include "engine/tween/tweens.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Holds its own copy of the tween while suspended. `isReleased` is written on resumption, so the
// flag must outlive the wait.
Task Watch(Tween tween, bool* isReleased) {
    co_await tween;
    *isReleased = true;
}

struct TweenTest : testing::Test {
    float X() const { return Thing.Position().x; }

    // Must stay above `Thing`: members are built in order of declaration, and `Thing` asks the
    // `World` for its object at once.
    Testing::TestEngine Game;
    Transform& Thing = Global<World>().CreateKeptObject("Thing").GetTransform();
};

TEST_F(TweenTest, LoopsRestartTurnBackOrAddUp) {
    // The path runs from 0 through 1 to 4 in one second, at a steady speed. A quarter into the
    // second pass, Restart is at 1, Yoyo at 4 - 1 = 3 and Incremental at 4 + 1 = 5.
    struct Case {
        TweenLoopType Type;
        float InSecondPass;
        float AtEnd;
    };
    for (const Case& loop : {Case{TweenLoopType::Restart, 1, 4}, Case{TweenLoopType::Yoyo, 3, 0},
                             Case{TweenLoopType::Incremental, 5, 8}}) {
        int completions = 0;
        // The cases share one object, and the path sets out from where it stands.
        Thing.SetPosition(Vec2(0));
        Tweens::Path(Thing, {{1, 0, 0}, {4, 0, 0}}, 1).SetEase(Ease::Linear).SetLoops(2, loop.Type).OnComplete([&] {
            ++completions;
        });
        Game.Run(1.25);
        EXPECT_NEAR(X(), loop.InSecondPass, 1e-3);
        // Now 2.25 seconds in, past both passes. Completion is counted once for the whole tween,
        // not once a pass.
        Game.Run(1);
        EXPECT_EQ(X(), loop.AtEnd);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnAndBackwardsInAYoyo) {
    Sequence(Thing)
        .Append(Tweens::Move(Thing, {2, 0, 0}, 1).SetEase(Ease::Linear))
        .AppendInterval(1)
        .Append(Tweens::Move(Thing, {6, 0, 0}, 1).SetEase(Ease::Linear))
        .SetLoops(Tween::Endless, TweenLoopType::Yoyo);

    Game.Run(0.5);
    // Samples lie at 0.5, 1.5, 2.5 seconds and so on. The second pass begins at 3 and mirrors the
    // first, pause included: 4, 2, 1. The last sample, at 6.5, is half a second into the third
    // pass, which runs forwards again.
    for (const float expected : {1.0F, 2.0F, 4.0F, 4.0F, 2.0F, 1.0F, 1.0F}) {
        EXPECT_NEAR(X(), expected, 1e-3);
        Game.Run(1);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    Tweens::Move(Thing, {1, 0, 0}, 0.5F);
    Tweens::Scale(Thing, Vec3(2), 0.5F).SetEase(Ease::OutBack).SetUnscaled();
    Game.Run(0.4);
    // OutBack overshoots before it settles, so at 0.4 of 0.5 seconds the scale is already beyond
    // its goal.
    EXPECT_GT(Thing.LocalScale().x, 2);
    Game.Run(0.1);
    EXPECT_EQ(Thing.LocalScale(), Vec3(2));
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessItIsAdded) {
    Thing.SetEulerAngles({0, 0, 10});
    Tweens::RotateTo(Thing, {0, 0, 270}, 1).SetEase(Ease::Linear);
    Game.Run(0.5);
    // From 10 to 270 the short way is 100 degrees backwards. Half of it gives -40, which reads as
    // 320.
    EXPECT_NEAR(Thing.EulerAngles().z, 320, 0.01);
    Game.Run(0.5);
    Tweens::RotateBy(Thing, 400, 1).SetEase(Ease::Linear);
    Game.Run(0.5);
    // An added turn is not shortened: 270 + 200 = 470, which reads as 110.
    EXPECT_NEAR(Thing.EulerAngles().z, 110, 0.01);
}

TEST_F(TweenTest, ShakesAndPunchesLeaveNothingBehindEvenWhenTheyOverlapOrAreKilled) {
    Tweens::ShakePosition(Thing, {.Seconds = 0.5F, .Strength = 1});
    Game.Run(0.1);
    EXPECT_GT(glm::length(Thing.Position()), 0.1);
    // Starts while the first shake still has the object displaced. Had it taken that place for its
    // resting place, the object would not return to zero.
    Tweens::ShakePosition(Thing, {.Seconds = 0.5F, .Strength = 2});
    Game.Run(1);
    EXPECT_LT(glm::length(Thing.Position()), 1e-5);

    Tweens::PunchScale(Thing, {0.2F, -0.2F, 0}, 0.3F, 5, 0.5F);
    Game.Run(0.1);
    EXPECT_NEAR(Thing.LocalScale().x, 1.2, 0.01);
    // Kills the punch near its peak, so the scale has to be put back by the kill itself.
    Tweens::KillAll(Thing);
    EXPECT_NEAR(Thing.LocalScale().x, 1, 1e-5);
}

TEST_F(TweenTest, ATweenEndsWithItsTargetAndReleasesItsAwaiterWithoutCompleting) {
    GameObject& doomed = Global<World>().CreateKeptObject("Doomed");
    const Tween tween = Tweens::Move(doomed.GetTransform(), {1, 0, 0}, 1).OnComplete([] { FAIL(); });
    bool isReleased = false;
    Watch(tween, &isReleased);

    // Halfway through the tween, so the target is gone before the tween could complete.
    doomed.DestroyAfter(0.5F);
    Game.Run(2);

    EXPECT_TRUE(isReleased);
    EXPECT_EQ(Global<TweenPlayer>().Count(), 0);
}

TEST_F(TweenTest, ATweenThatThrowsIsReportedOnceAndReleasesItsAwaiter) {
    bool isReleased = false;
    Watch(Tweens::Number(Thing, 0, 1, 1, [](float) { throw std::runtime_error("broken"); }), &isReleased);
    // Several frames, to show that the failed tween is not run and reported again.
    Game.Frames(3);
    EXPECT_TRUE(isReleased);
    EXPECT_EQ(Game.Log.TakeErrors().size(), 1);
}

} // namespace
} // namespace Engine
