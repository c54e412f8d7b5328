/*
 * Checks trigger zones, hidden blocks and the records that zones fire. Each test builds a small
 * level with Begin, moves the player through it and then looks at signals, completed behaviours or
 * log lines. A list from Listen holds only what is fired after the call, so it has to be set up
 * before the visit that matters.
 */
#include "engine/graphics/animator.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/audio/sound_data_so.hpp"
#include "game/level_fixture.hpp"

namespace Quillane {
namespace {

class TriggerTest : public LevelFixture {
protected:
    /// Has the player drop in at the origin, and leave again.
    void Visit() {
        // A few frames at each place let the zone notice the entry and the exit. Ending far away
        // makes the next call a new entry.
        PlacePlayer({0, 0.35F});
        Frames(3);
        PlacePlayer({-8, 0.35F});
        Frames(3);
    }
};

TEST_F(TriggerTest, AZoneFiresAfterItsDelayAndIgnoresEntriesMeanwhile) {
    // The empty entries beside Once and in the Switch's signals must be passed over. The zone for
    // Never wants the tag Enemy, so the player must not set it off.
    Begin(R"(
- {template: Trigger, targets: [Once, ~]}
- {template: Trigger, targets: [Again], once: false, delay: 1}
- {template: Trigger, targets: [Never], TriggerZoneV2: {targetTag: Enemy}}
- {template: Switch, TriggerZone: {delay: 0.5, signalsToFire: [~, !Activate {targetObjectID: Pressed}]}}
- {template: Actor, name: Once}
- {template: Actor, name: Again}
- {template: Actor, name: Never}
- {template: Actor, name: Pressed}
)");
    Visit();
    // The switch goes down on entry, although its signal still waits for its delay of 0.5 seconds.
    EXPECT_EQ(Find<Engine::Animator>("Switch").StateName(), "Down");
    EXPECT_EQ(Completions("Again") + Completions("Pressed"), 0);
    // This entry falls within both delays. Running 1.5 seconds outlasts them, so a single
    // completion shows that the entry was neither queued nor counted.
    Visit();
    Run(1.5);
    EXPECT_EQ(Completions("Again"), 1);
    Visit();
    Run(1.5);
    // Only the zone with once: false fires for the third visit; the others stay at one.
    EXPECT_EQ(Completions("Again"), 2);
    EXPECT_EQ(Completions("Once"), 1);
    EXPECT_EQ(Completions("Pressed"), 1);
    EXPECT_EQ(Completions("Never"), 0);
}

TEST_F(TriggerTest, AHiddenBlockLetsThePlayerFallThroughAndStopsAJump) {
    Begin("- {template: HiddenBlock, position: [0, 2]}");
    PlacePlayer({0, 4});
    Run(1);
    // The player drops from 4 past the block at 2 to the floor, where its centre rests at 0.35,
    // and the block stays unseen.
    EXPECT_THAT(At("Player"), IsAt(0, 0.35F, 0.02F));
    EXPECT_FALSE(Find("HiddenBlock").FindChild("VisualContainer")->IsActive());

    Hold(Engine::Key::Space);
    // The jump must end below 1.5 because the block stops it, and that hit makes the block
    // visible.
    EXPECT_FALSE(RunUntil([&] { return At("Player").y > 1.5; }, 1));
    EXPECT_TRUE(Find("HiddenBlock").FindChild("VisualContainer")->IsActive());
    PlacePlayer({0, 4});
    Run(1);
    // The block now carries the player: 2.85 is the resting height of 0.35 above a top at 2.5.
    EXPECT_THAT(At("Player"), IsAt(0, 2.85F, 0.02F));
}

TEST_F(TriggerTest, OnlyTheSecondKindOfSwapZoneAlsoDoesTheRest) {
    // Plain has no swap target, so it only warns, and its KillPlayer signal must not be fired.
    Begin(R"(
- {name: Plain, BoxCollider: , TriggerZone: {isSwapTrigger: true, signalsToFire: [!KillPlayer {}]}}
- {template: Trigger, swapTo: ControllableBlock, targets: [Actor], signals: [!Activate {targetObjectID: Last}]}
- {template: ControllableBlock, position: [4, 0.5]}
- {template: Actor}
)");
    const auto& kills = Listen<PlayerKilledSignal>();
    Log.ClearLines();
    Visit();
    EXPECT_TRUE(kills.empty());
    EXPECT_EQ(Log.Count("Swap Trigger 'Plain' is missing a Swap Target."), 1);
    // Printing the lines as one string lets the pattern span them, which also fixes the order:
    // swap, behaviour, then signal.
    EXPECT_THAT(
        testing::PrintToString(Log.Lines()),
        testing::ContainsRegex("Control swapped to .ControllableBlock.*Behavior execution completed.*ID: .Last"));
}

TEST_F(TriggerTest, RecordsFireTheirValuesOrThoseOfTheZonesBlackboard) {
    const auto& shakes = Listen<CameraShakeSignal>();
    const auto& scales = Listen<ChangeScaleSignal>();
    const auto& speeds = Listen<ChangeSpeedSignal>();
    const auto& sounds = Listen<PlaySoundSignal>();
    const auto& reversals = Listen<PlayerControlRevertedSignal>();
    const auto& completions = Listen<LevelCompletedSignal>();
    // The key Own holds a vector and a float, and the type that is asked for picks the entry: (3,
    // 4, 1) for the scale, 9 for the hold. The second zone has no blackboard, so the same Grow
    // record falls back to (2, 2, 1) and its local value 6. The delay puts that zone's signals
    // last.
    Begin(R"(
- template: Trigger
  Blackboard: {entries: [!Vector3 {key: Own, value: [3, 4, 1]}, !Float {key: Own, value: 9}]}
  signals:
    - Grow
    - !ChangeSpeed {newSpeed: {blackboardKey: Own}, duration: 2}
    - !Shake {intensity: 0.3}
    - !PlaySound {}
    - Snap
    - !ReverseControls {}
    - !UniversalActivate {}
- {template: Trigger, delay: 0.5, signals: [Grow, !LevelCompleted {}]}
records:
  Own: !Key {}
  Grow: !ChangeScale {newScaleKey: Own, tweenDuration: 1, holdDuration: {blackboardKey: Own, localValue: 6}}
)");
    Visit();
    ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }));
    using testing::ElementsAre;
    using testing::FieldsAre;
    EXPECT_THAT(scales, ElementsAre(FieldsAre("", Vec3(3, 4, 1), ScaleMode::All, 1, 9),
                                    FieldsAre("", Vec3(2, 2, 1), ScaleMode::All, 1, 6)));
    EXPECT_THAT(speeds, ElementsAre(FieldsAre(9, 2)));
    // The record gives only the intensity, so 0.2 is a default, as is the 5 of the reversal below.
    EXPECT_THAT(shakes, ElementsAre(FieldsAre(0.3F, 0.2F)));
    EXPECT_THAT(reversals, ElementsAre(FieldsAre(5)));
    EXPECT_THAT(completions, ElementsAre(FieldsAre(false, "")));
    // The PlaySound record without a sound logs a line and fires nothing, so the one signal comes
    // from Snap.
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0].SoundToPlay->Name(), "SnapSound");
    EXPECT_EQ(Log.Count("SoundDataSO is not assigned in PlaySound"), 1);
}

TEST_F(TriggerTest, TheKillRecordReallyKillsThePlayer) {
    Begin("- {template: Trigger, signals: [!KillPlayer {}]}");
    Visit();
    EXPECT_FALSE(Find<Engine::Rigidbody>("Player").IsSimulated());
}

} // namespace
} // namespace Quillane
