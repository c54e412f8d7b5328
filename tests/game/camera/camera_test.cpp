/*
 * The level camera is observed through its framing, through the kill signals for bodies that leave
 * the view, and through its shake. Begin loads a level with the player and Record gathers the kill
 * signals into Kills, so both come before the movement that matters. Wrapping and killing both
 * concern the edge of the view, so a wrapping player has to return without a signal.
 */
#include "engine/core/time.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/screen.hpp"
#include "game/player/player_fixture.hpp"
#include "game/player/screen_wrapper.hpp"

namespace Quillane {
namespace {

class LevelCameraTest : public PlayerFixture {
protected:
    /// With the player wrapping, just after it has left the view on the right.
    void BeginWrapped() {
        Begin(Floor(), {9, 0});
        Record(Kills);
        Hero().Require<ScreenWrapper>().SetEnabled(true);
        Game.Hold(Key::D);
        // A negative x can only come from wrapping, as the player starts at 9 and runs to the
        // right.
        ASSERT_TRUE(Game.RunUntil([&] { return Position().x < 0; }, 1));
    }

    std::vector<PlayerKilledSignal> Kills;
};

TEST_F(LevelCameraTest, FramesEveryScreenAlsoWhenItChangesSize) {
    struct Case {
        Engine::Vec2Int Screen;
        float Size;
        Vec2 Viewport;
    };
    Begin();
    // The widest framing is 2400:1080, about 2.22. Narrower screens get bars above and below and
    // wider ones at the sides: 2340:1080 fills 2.167 / 2.222 = 0.975 of the height, and 3200:1080
    // fills 2.222 / 2.963 = 0.75 of the width. The smaller aspects are framed as 16:9, so 4:3
    // fills 1.333 / 1.778 = 0.75 of the height.
    const Engine::Camera& camera = *Engine::Camera::Main();
    for (const Case& expected : {Case{{2400, 1080}, 4.6F, {1, 1}}, Case{{2340, 1080}, 4.6F, {1, 0.975F}},
                                 Case{{1920, 1080}, 5.2F, {1, 1}}, Case{{2048, 1536}, 5.2F, {1, 0.75F}},
                                 Case{{1080, 1920}, 5.2F, {1, 0.316F}}, Case{{3200, 1080}, 4.6F, {0.75F, 1}}}) {
        SCOPED_TRACE(expected.Screen.x);
        Engine::Global<Engine::Screen>().Resize(expected.Screen);
        EXPECT_EQ(camera.OrthographicSize(), expected.Size);
        EXPECT_LT(glm::distance(camera.ViewportRect().Size(), expected.Viewport), 0.001F);
        EXPECT_LT(glm::distance(camera.ViewportRect().Center(), Vec2(0.5F)), 0.001F);
    }
}

TEST_F(LevelCameraTest, KillsOnceBeyondTheMargin) {
    for (const auto& [position, dies] :
         {std::pair(Vec2(10.2F, 0), false), {{10.3F, 0}, true}, {{0, -7.1F}, false}, {{0, -7.3F}, true}}) {
        Kills.clear();
        Begin("");
        Record(Kills);
        // Without simulation, gravity cannot carry the body across the margin during the three
        // frames, which are there to show that the kill is not repeated.
        Body().SetSimulated(false);
        Body().SetPosition(position);
        Game.Frames(3);
        ASSERT_EQ(Kills.size(), dies ? 1 : 0) << position.x << ", " << position.y;
        if (dies) {
            EXPECT_EQ(Kills[0].KilledObject.Get(), &Hero());
            EXPECT_EQ(Kills[0].Reason, "out_of_bounds");
        }
    }
}

TEST_F(LevelCameraTest, WatchesTheBodyThatIsInControl) {
    Begin(Floor() + "  - {name: Stone, position: [0, -3], Rigidbody: , PlatformerMovement: , ControllableObject: }\n");
    Record(Kills);
    Fire(RequestSwapControlSignal{.Target = &Game.Find("Stone")});
    Game.Run(2);
    ASSERT_EQ(Kills.size(), 1);
    // The player is left behind in the level, so a single kill that names Stone shows that control
    // decides whom the camera watches.
    EXPECT_EQ(Kills[0].KilledObject->Name(), "Stone");
}

TEST_F(LevelCameraTest, AWrappingPlayerComesBackOnTheOtherSide) {
    BeginWrapped();
    EXPECT_NEAR(Position().x, -9.8F, 0.1F);
    EXPECT_FLOAT_EQ(Body().Velocity().x, 5.5F);
    Game.Run(0.5);
    // The speed of 5.5 survives the wrap, so half a second adds 2.75 to about -9.8.
    EXPECT_NEAR(Position().x, -7, 0.2F);
    EXPECT_EQ(Game.Log.Count("Player wrapped"), 1);
}

TEST_F(LevelCameraTest, OneWhoTurnsRoundOutOfViewWrapsAgain) {
    BeginWrapped();
    Game.Release(Key::D);
    Game.Hold(Key::A);
    Game.Run(0.5);
    EXPECT_NEAR(Position().x, 7.2F, 0.2F);
    // Having come in beyond the left edge, the player turns back at once and leaves on that side,
    // which wraps a second time to the right.
    EXPECT_EQ(Game.Log.Count("Player wrapped"), 2);
    EXPECT_TRUE(Kills.empty());
}

TEST_F(LevelCameraTest, ShakesWhileTimeStandsStillAndComesBackToRest) {
    Begin();
    const Transform& camera = Engine::Camera::Main()->GetTransform();
    const Vec3 rest = camera.Position();
    Engine::Time::SetScale(0);
    // The second shake begins while the camera may still be displaced, yet it must settle at the
    // original rest position and not at the place where that shake began.
    for (int shake = 0; shake < 2; ++shake) {
        Fire(CameraShakeSignal{.Intensity = 0.5F, .Duration = 0.3F});
        Game.Frames(4);
        EXPECT_GT(glm::distance(camera.Position(), rest), 0.01F);
    }
    Game.Run(0.5);
    EXPECT_LT(glm::distance(camera.Position(), rest), 1e-5F);
}

} // namespace
} // namespace Quillane
