/*
 * Plays levels with a scope, a camera and a player but no floor, so that each life ends in a fall.
 * The tests check what a level owns and for how long: its ids go with its scope, while the pause
 * signal stays declared in the menu.
 */
#include "engine/graphics/camera.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "game/bare_game.hpp"
#include "game/player/screen_wrapper.hpp"
#include "game/utils/id_manager.hpp"

#include <gmock/gmock.h>

namespace Quillane {
namespace {

using namespace testing;

class LevelScopeTest : public Test, public Testing::BareGame {
protected:
    LevelScopeTest() {
        const std::string level = R"(objects:
  - {name: Scope, LevelLifetimeScope: {}}
  - {template: LevelCamera}
  - {template: Player})";
        WriteScene("Level_1", level);
        // Has the same objects as Level_1; theme and wrapping come from its data record.
        WriteScene("Level_2", level, "theme: MidnightTheme\nenableScreenWrapping: true");
        Play("Level_1_Data");
    }

    Utils::IDManager& LevelIDs() const {
        // Asks the container of the scene's own scope, so after a reload this is another manager.
        return Find<Engine::LifetimeScope>("Scope").Container()->Resolve<Utils::IDManager>();
    }
};

TEST_F(LevelScopeTest, AFallLeadsToOneDeathScreenAndTheReloadToAFreshScope) {
    LevelIDs().RegisterID("Door");
    const auto& kills = Listen<PlayerKilledSignal>();
    for (unsigned life = 1; life <= 2; ++life) {
        ASSERT_TRUE(RunUntil([&] { return !OpenPopups().empty(); }));
        EXPECT_THAT(kills, SizeIs(life));
        Bus().Fire(RequestRespawnSignal{});
        Settle();
        // The popup is still open after the reload, and closing it once leaves none, so the fall
        // opened just one.
        Popup("Death").Hide();
        EXPECT_THAT(OpenPopups(), IsEmpty());
    }
    EXPECT_FALSE(LevelIDs().IsIDRegistered("Door"));
}

TEST_F(LevelScopeTest, APauseIsHeardInALevelAndStaysDeclaredAfterIt) {
    Bus().Fire(PauseRequestedSignal{});
    Popup("Pause").Hide();
    Play("MainMenu_Data");
    // Nothing opens here, yet firing must still be allowed.
    Bus().Fire(PauseRequestedSignal{});
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(LevelScopeTest, ALevelGetsItsRecordsThemeAndWrapping) {
    EXPECT_FALSE(Find<ScreenWrapper>("Player").IsEnabled());
    Play("Level_2_Data");
    EXPECT_TRUE(Find<ScreenWrapper>("Player").IsEnabled());
    EXPECT_EQ(Engine::Camera::Main()->BackgroundColor(),
              Record<Core::Themes::ThemeDataSO>("MidnightTheme")->CameraBackgroundColor);
}

} // namespace
} // namespace Quillane
