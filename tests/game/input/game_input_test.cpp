/*
 * Checks the way from raw input to the player: keys pass through the input reader as events, and
 * fingers through the touch controls on a canvas. The touch tests post pointer events at fractions
 * of the screen and judge each by the player's speed one frame later, so several fingers can be
 * followed in turn.
 */
#include "engine/content/content.hpp"
#include "engine/graphics/screen.hpp"
#include "game/player/player_fixture.hpp"

namespace Quillane {
namespace {

using Engine::PointerPhase;

// Fractions of the screen.
constexpr Vec2 LeftArea{0.05F, 0.1F};
constexpr Vec2 RightArea{0.25F, 0.1F};
constexpr Vec2 BetweenAreas{0.5F, 0.1F};
constexpr Vec2 JumpArea{0.9F, 0.1F};

class GameInputTest : public PlayerFixture {
protected:
    void BeginWithTouchControls() {
        Begin(Floor() + "  - {name: Hud, Canvas: , children: [{template: TouchControls}]}\n");
    }

    /// Gives the player's speed in the frame after.
    float Touch(Engine::PointerId finger, PointerPhase phase, Vec2 place) {
        const Vec2 screen = Engine::Global<Engine::Screen>().Size();
        Game.Post(Engine::PointerEvent{finger, phase, place * screen});
        Game.Frames();
        return Body().Velocity().x;
    }
};

TEST_F(GameInputTest, KeysBecomeMovesInEveryPhaseAndOneJumpAPress) {
    std::vector<Vec2> moves;
    int jumps = 0;
    const auto reader = Engine::Global<Engine::Content>().FindRecord<Core::Input::InputReader>("InputReader");
    reader->MoveEvent.Add({reader.Get(), [&](Vec2 move) { moves.push_back(move); }});
    reader->JumpEvent.Add({reader.Get(), [&] { ++jumps; }});
    // Keys reach the listeners between OnEnable and OnDisable, which the test calls by hand.
    reader->OnEnable();
    Tap(Key::D);
    Tap(Key::Space);
    Game.Frames();
    // One tap of D is told three times, twice as {1, 0} and then as {0, 0}, and one tap of Space a
    // single time.
    EXPECT_EQ(moves, (std::vector<Vec2>{{1, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(jumps, 1);

    reader->OnDisable();
    Tap(Key::Space);
    Game.Frames();
    EXPECT_EQ(jumps, 1);
}

TEST_F(GameInputTest, OneFingerRunsWhileAnotherJumps) {
    BeginWithTouchControls();
    EXPECT_GT(Touch(1, PointerPhase::Down, RightArea), 0);
    EXPECT_GT(Touch(2, PointerPhase::Down, JumpArea), 0);
    // Lifting the jumping finger must not end the run that the first finger still holds.
    EXPECT_GT(Touch(2, PointerPhase::Up, JumpArea), 0);
    EXPECT_GT(Body().Velocity().y, 5);
    EXPECT_EQ(Touch(1, PointerPhase::Up, RightArea), 0);
}

TEST_F(GameInputTest, ASlideTurnsThePlayerRoundIfItBeganOnAMoveArea) {
    BeginWithTouchControls();
    EXPECT_LT(Touch(1, PointerPhase::Down, LeftArea), 0);
    EXPECT_GT(Touch(1, PointerPhase::Move, RightArea), 0);
    EXPECT_EQ(Touch(1, PointerPhase::Up, RightArea), 0);

    EXPECT_EQ(Touch(1, PointerPhase::Down, BetweenAreas), 0);
    EXPECT_EQ(Touch(1, PointerPhase::Move, RightArea), 0);
    EXPECT_GT(Touch(2, PointerPhase::Down, RightArea), 0);
    EXPECT_EQ(Touch(1, PointerPhase::Up, RightArea), 0);
}

TEST_F(GameInputTest, AnAreaWithNoControllerAboveItSaysSo) {
    Game.Load("objects: [{name: Stray, SwipeInputHandler: {direction: 1}, JumpInputArea: , GlobalPointerUpHandler: }]");
    // One error for each of the three components.
    EXPECT_EQ(Game.Log.TakeErrors().size(), 3);
}

} // namespace
} // namespace Quillane
