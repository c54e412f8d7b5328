/*
 * Drives a headless game directly, without the command line, to check what scripts cannot show by
 * themselves. The fixture writes a level called Yard, starts the game on the shipped first scene
 * and jumps to the level, so a test begins with the player in the yard. Tests then mix script text
 * with direct calls into the engine, such as firing a signal or switching an object on.
 */
#include "playtest/headless_game.hpp"

#include "engine/scopes/lifetime_scope.hpp"
#include "engine/storage/temporary_folder.hpp"
#include "engine/ui/toggle.hpp"
#include "game/signals/signals.hpp"
#include "game/transitions/scene_service.hpp"
#include "kit/signal_bus/signal_bus.hpp"
#include "playtest/objects.hpp"

#include <gtest/gtest.h>

namespace Playtest {
namespace {

/// The shipped first scene, and a level with the player and a second body on a floor.
class HeadlessGameTest : public testing::Test {
protected:
    HeadlessGameTest() {
        _content.Write("Yard_Data.yaml", "!SceneDataSO {sceneReference: Yard, theme: NotebookTheme}");
        _content.Write("Yard.yaml", R"(
objects:
  - {name: Scope, LevelLifetimeScope: }
  - {template: LevelCamera}
  - {template: Player, position: [0, 2]}
  - {name: Floor, layer: Ground, position: [0, -0.5], BoxCollider: {size: [18, 1]}}
  - name: Crate
    position: [-3, 0.52]
    Rigidbody: {gravityScale: 3, freezeRotation: true}
    BoxCollider: {friction: 0}
    PlatformerMovement: {moveSpeed: 2}
    ControllableObject:
  - name: Pages
    Canvas: {sortingOrder: 50}
    children:
      - name: Covered
        children: [{name: Tick, RectTransform: {size: [80, 80], position: [-300, 0]}, Toggle: {isOn: false}}]
      - name: Covering
        active: false
        Modal:
        children: [{name: Tick, RectTransform: {size: [80, 80]}, Toggle: {isOn: false}}]
)");
        // The game reads the content folder from its start, so the yard's files have to be written
        // first.
        _game.emplace(Options{.ContentFolders = {_content.Path()}});
        Play("scene Yard_Data");
    }

    void Play(std::string_view script) { _game->Play(ParseScript(script)); }
    static Engine::Vec3 PositionOf(std::string_view name) { return FindActive(name)->GetTransform().Position(); }

    Engine::TemporaryFolder _content;
    std::optional<HeadlessGame> _game;
};

TEST_F(HeadlessGameTest, StepsFollowWhicheverBodyIsControlled) {
    Play("until grounded");
    // The floor is 1 high with its centre at -0.5, so its top is at 0; the player started at 2 and
    // must have come down.
    EXPECT_LT(PositionOf("Player").y, 0.6F);
    // The key is released just past x = 2, and the half second lets the body come to rest.
    Play("down D\nuntil x > 2\nup D\nwait 0.5");
    EXPECT_NEAR(PositionOf("Player").x, 2.2F, 0.3F);

    Engine::Resolver& scope = *FindActive("Scope")->Require<Engine::LifetimeScope>().Container();
    // The swap goes over the level's own bus, as the game's would. From then on a position step
    // without a name means the crate, which walks from -3 to -1.
    scope.Resolve<Olvar::Ruvelt::Vellor::SignalBus::SignalBus>().Fire(
        Quillane::RequestSwapControlSignal{.Target = FindActive("Crate")});
    Play("down D\nuntil x > -1\nup D");
    EXPECT_NEAR(PositionOf("Crate").x, -1, 0.1F);

    // A reload makes new objects, so control must pass from the crate to the new player.
    Play("scene Yard_Data");
    EXPECT_EQ(_game->Watch().Controlled(), FindActive("Player"));
    _game->Quit();
}

TEST_F(HeadlessGameTest, UntilSceneOutwaitsTheWipe) {
    // Starts the change behind the script's back, so the script has only its waits to go by.
    Quillane::Core::SceneManagement::SceneService::Instance()->LoadScene("MainMenu_Data");
    Play("until shown ScreenWipe\nuntil scene MainMenu_Data");

    EXPECT_EQ(FindActive("ScreenWipe"), nullptr);
}

TEST_F(HeadlessGameTest, OfTwoButtonsOfOneNameAClickGoesToThatOfThePopupOnTop) {
    Engine::GameObject& covering = *FindAny("Covering");
    // Two active objects are now called Tick. The covered one stands 300 to the left, so the
    // choice has to come from the popup order and not from one hiding the other.
    covering.SetActive(true);
    Play("click Tick");

    EXPECT_TRUE(covering.GetComponentInChildren<Engine::Toggle>()->IsOn());
}

TEST_F(HeadlessGameTest, CallsItsHooksAroundEveryFrame) {
    std::string calls;
    _game->BeforeFrame = [&] { calls += '('; };
    _game->AfterFrame = [&] { calls += ')'; };

    // At 60 frames a second, 0.05 s takes three frames, which leaves a single frame for the other
    // three steps together. Strict alternation of the brackets shows that the hooks enclose each
    // frame.
    Play("wait 0.05\ndown D\nuntil shown Player\ntap Space");

    EXPECT_EQ(calls, "()()()()");
}

} // namespace
} // namespace Playtest
