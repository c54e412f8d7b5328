/*
 * Runs level actions on an actor and checks both their effect and when the actor's behaviour
 * counts as complete. Each test begins a level from YAML, activates the actor by name and lets
 * time pass. The completion count tells whether an action holds the behaviour back or lets it go
 * on at once.
 */
#include "engine/physics/collider.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/save_file.hpp"
#include "game/level_fixture.hpp"
#include "game/popups/base_popup.hpp"
#include "game/popups/popup_request_so.hpp"

#include <filesystem>

namespace Quillane {
namespace {

using FlowActionTest = LevelFixture;

TEST_F(FlowActionTest, InputIsFrozenForAWhileOrForGood) {
    Begin(R"(
- {template: Actor, name: Brief, does: [!DisableInput {targetPlayerMovementComponent: Player, reEnableDelay: 1}]}
- template: Actor
  name: Final
  does: [!DisableInput {targetPlayerMovementComponent: Player}, !ToggleComponent {targetComponent: Wall.BoxCollider}]
- {template: Block, name: Wall, position: [0, 3]}
)");
    Activate("Brief");
    Hold(Engine::Key::D);
    Run(0.9);
    Release(Engine::Key::D);
    // The key was held for 0.9 of the 1 second freeze, so the player must still be at its start
    // and the behaviour unfinished.
    EXPECT_NEAR(At("Player").x, -8, 0.01);
    EXPECT_EQ(Completions("Brief"), 0);
    // Brings the total to 1.1 seconds, just past the delay.
    Run(0.2);
    Hold(Engine::Key::D);
    EXPECT_TRUE(RunUntil([&] { return At("Player").x > -7; }, 1));
    EXPECT_EQ(Completions("Brief"), 1);

    Activate("Final");
    // Without a delay there is nothing to wait for: the action completes at once and the next one
    // switches off the wall's collider.
    EXPECT_EQ(Completions("Final"), 1);
    EXPECT_FALSE(Find<Engine::Collider>("Wall").IsEnabled());
    Run(2);
    // The key is still down from before. The player had just passed -7 when it was frozen, so the
    // limit leaves a little room, while two seconds of free movement would go well beyond it.
    EXPECT_LT(At("Player").x, -6.8);
}

TEST_F(FlowActionTest, APopupHoldsTheBehaviourUntilItsOwnClosing) {
    Begin("- {template: Actor, does: [!ShowPopup {levelCompletePopupRequest: BlankRequest}]}");
    Activate("Actor");
    Run(1);
    // Announces the closing of another popup, which must not be mistaken for this one's.
    Bus().Fire(ClosePopupSignal{.PopupData = Record<Core::PopupManagement::PopupRequestSO>("OtherRequest")});
    EXPECT_EQ(Completions("Actor"), 0);
    Find<Core::PopupManagement::BasePopup>("BlankPopup").Hide();
    Run(1);
    EXPECT_EQ(Completions("Actor"), 1);
}

TEST_F(FlowActionTest, SavingClaimsSuccessOnlyWhenItHasWritten) {
    Begin("- {template: Actor, does: [!SaveProgress {}]}");
    // No folder can be made where a file stands.
    std::filesystem::remove_all(Data.Path());
    Engine::Global<Engine::Disk>().Write(Data.Path(), "");
    // The save fails and is reported as an error, yet the behaviour still completes, so a full or
    // broken disk does not hold up the level.
    Activate("Actor");
    EXPECT_THAT(Log.TakeErrors(), testing::Contains(testing::HasSubstr("Game progress could not be saved")));
    EXPECT_EQ(Log.Count("saved successfully"), 0);
    EXPECT_EQ(Completions("Actor"), 1);

    // With the file out of the way the folder can be made again, and the same action now succeeds.
    std::filesystem::remove(Data.Path());
    Activate("Actor");
    EXPECT_EQ(Log.Count("saved successfully"), 1);
    // Starts afresh, so that the values below come from what was written and not from memory.
    Relaunch();
    EXPECT_EQ(Engine::Global<Engine::SaveFile>().Load("LastCompletedLevel", ""), "Fixture1_Data");
    EXPECT_EQ(Engine::Global<Engine::SaveFile>().Load("NextLevelToLoad", ""), "MainMenu_Data");
}

TEST_F(FlowActionTest, LoadingTheNextSceneOutlivesTheLevelThatAskedForIt) {
    Begin("- {template: Actor, does: [!LoadNextScene {}]}");
    Activate("Actor");
    // By the time things settle, the actor's own level has been replaced. The load must not depend
    // on the actor or its behaviour to finish.
    Settle();
    EXPECT_EQ(CurrentScene(), "MainMenu_Data");
}

} // namespace
} // namespace Quillane
