/*
 * Objects run lists of action blocks, and the order, the timing and the number of their
 * completions are observed. Begin loads the scene, Activate starts the current behaviour of the
 * object with that id, and a run that reaches its end adds to Completions. The same count shows
 * that an abandoned run stays silent, that listeners pass activation from object to object, and
 * that an action which lacks something still lets its run end.
 */
#include "game/actions/object_state_listener.hpp"
#include "game/level_fixture.hpp"

namespace Quillane {
namespace {

using RunnerTest = LevelFixture;

// A plain list runs side by side, so the first block lasts 1 s, the longer of its waits, and its
// null entry holds nothing up. The empty block passes at once. The sequence adds its waits, so the
// second teleport comes 1.5 s after the first, 2.5 s from the start.
TEST_F(RunnerTest, BlocksWaitForTheirSlowestOrTheirLastAction) {
    Begin(R"(
- template: Actor
  does:
    - [!Wait {waitDuration: 1}, ~, !Wait {waitDuration: 0.5}]
    - !Teleport {targetPosition: [1, 0]}
    - []
    - {mode: Sequence, actions: [!Wait {waitDuration: 1}, !Wait {waitDuration: 0.5}, !Teleport {targetPosition: [2, 0]}]}
)");
    Activate("Actor");
    // The durations add up to 0.95, 1.05, 2.45 and 2.55 s, just before and just after each of the
    // two teleports.
    for (const auto& [seconds, x] : {std::pair{0.95, 0.0F}, {0.1, 1.0F}, {1.4, 1.0F}, {0.1, 2.0F}}) {
        Run(seconds);
        EXPECT_EQ(At("Actor").x, x);
        EXPECT_EQ(Completions("Actor"), x == 2 ? 1 : 0);
    }
}

TEST_F(RunnerTest, InstantActionsFinishInsideTheCallButAWaitOfZeroDoesNot) {
    Begin(R"(
- {template: Actor, name: Quick, does: [[!Teleport {}, !Teleport {}], {mode: Sequence, actions: [!Teleport {}, !Rotate {}]}]}
- {template: Actor, name: Slow, does: [!Wait {waitDuration: 0}]}
)");
    Activate("Quick");
    Activate("Slow");
    // No frame has passed since Activate, so the blocks of Quick were all worked through inside
    // that call. Even a wait of zero needs a frame.
    EXPECT_EQ(Completions("Quick"), 1);
    EXPECT_EQ(Completions("Slow"), 0);
    Frames();
    EXPECT_EQ(Completions("Slow"), 1);
}

// Behaviour 0 is cut short after 0.3 s by the empty behaviour 1. The speed of 900 brings the last
// action to its waypoint well before that, so that the nested rotation is what has to be stopped.
TEST_F(RunnerTest, ARestartLeavesNothingOfTheOldRunMoving) {
    for (const char* action :
         {"!Move {speed: 2}", "!EasedMove {pathID: Actor}", "!Rotate {}", "!Rotate {rotationType: ToAngle}",
          "!Scale {speed: 1, targetScales: [[3, 3]]}", "!Follow {moveSpeed: 1}", "!Reveal {bounceSpeed: 0.5}",
          "!Fall {delayBeforeFalling: 1}",
          "!Move {speed: 900, waypointOverrides: [{actionsAtWaypoint: [!Rotate {rotationType: ToAngle}]}]}"}) {
        SCOPED_TRACE(action);
        Begin(fmt::format(R"(
- template: Actor
  position: [0, 2]
  ActivatableObject:
    behaviors: [{{executionBlocks: [[{}, !Wait {{}}], !Teleport {{}}]}}, {{}}]
)",
                          action),
              "{Actor: [[5, 2]]}");
        // Counted before the activation, because a running action may add components that have to
        // be gone again after the restart.
        const std::size_t componentCount = Find("Actor").Components().size();
        Activate("Actor");
        Run(0.3);
        Bus().Fire(ChangePlatformBehaviorSignal{.TargetObjectID = "Actor", .NewBehaviorIndex = 1});
        Activate("Actor");
        const Engine::Matrix stopped = TransformOf("Actor").WorldMatrix();
        Run(2);
        // The matrices are compared exactly, so even a slight drift counts. A late Teleport from
        // the second block of the old run would show up here too.
        EXPECT_EQ(TransformOf("Actor").WorldMatrix(), stopped);
        // The single completion belongs to the empty behaviour; the abandoned run must not add its
        // own.
        EXPECT_EQ(Completions("Actor"), 1);
        EXPECT_LE(Find("Actor").Components().size(), componentCount + 1) << "only a blackboard may stay";
    }
}

// CompleteLevel fires a signal whose handler switches to the empty behaviour and starts it while
// the old run is still on the call stack. This is tried from a parallel block, from a sequence
// after a finished block, and from a waypoint. Whatever follows CompleteLevel in the old run must
// not happen, so the actor stays at the origin.
TEST_F(RunnerTest, AnActionMayRestartTheRunThatIsExecutingIt) {
    for (const char* blocks :
         {"[!CompleteLevel {}, !Teleport {targetPosition: [1, 1]}]",
          "{mode: Sequence, actions: [!Rotate {}]}, {mode: Sequence, actions: [!CompleteLevel {}, !Move {speed: 9}]}",
          "!Move {speed: 9, waypointOverrides: [{actionsAtWaypoint: [!CompleteLevel {}, !Wait {}]}]}"}) {
        SCOPED_TRACE(blocks);
        Begin(fmt::format(R"(
- template: Actor
  ActivatableObject:
    behaviors:
      - executionBlocks: [{}]
      - {{}}
)",
                          blocks),
              "{Actor: [[0, 0]]}");
        auto& actor = Find<World::ActivatableObject>("Actor");
        Bus().Subscribe<LevelCompletedSignal>({&actor, [&actor](const LevelCompletedSignal&) {
                                                   actor.ChangeBehavior(1);
                                                   actor.InitializeAndExecuteBehavior();
                                               }});
        Activate("Actor");
        Frames(4);
        EXPECT_THAT(At("Actor"), IsAt(0, 0));
        EXPECT_EQ(Log.Count("Action completed fired"), 0) << "the old path went on";
        EXPECT_EQ(Completions("Actor"), 1);
        Settle();
    }
}

TEST_F(RunnerTest, IdsMatchExactlyAndABadIndexChangesNothing) {
    Begin(R"(
- {template: Actor}
- {template: Actor, name: Nameless, does: [!Teleport {targetPosition: [1, 1]}], ActivatableObject: {objectID: ""}}
- {name: Idle, ActivatableObject: {objectID: Idle, activateOnStart: true}}
)");
    // An empty id does not reach the object whose own id is empty, and "actor" does not match
    // "Actor". Idle has no behaviours, so even index 0 is out of its range.
    for (const char* id : {"", "actor", "Idle"}) {
        Activate(id);
    }
    EXPECT_THAT(At("Nameless"), IsAt(0, 0));
    EXPECT_EQ(Completions("Actor") + Completions("Idle"), 0);
    EXPECT_EQ(Log.Count("Index 0 not suitable 'Idle'."), 1);

    Bus().Fire(ChangePlatformBehaviorSignal{.TargetObjectID = "Actor", .NewBehaviorIndex = 1});
    Activate("Actor");
    EXPECT_EQ(Log.Count("Index 1 not suitable 'Actor'."), 1);
    // The rejected index leaves the former behaviour selected, so this activation still runs and
    // completes it.
    EXPECT_EQ(Completions("Actor"), 1);
}

// First is started twice. Early reacts to its activation, 0.5 s later, and so completes while
// First is still waiting; the others react to its completion. A listener goes after it has fired
// unless destroyAfterFired is false, so just Always answers both runs.
TEST_F(RunnerTest, ListenersChainObjects) {
    Begin(R"(
- {template: Actor, name: First, does: [!Wait {}]}
- {template: Actor, name: Once, ObjectStateListener: {objectToListenFor: First}}
- {template: Actor, name: Always, ObjectStateListener: {objectToListenFor: First, destroyAfterFired: false}}
- template: Actor
  name: Early
  ObjectStateListener: {objectToListenFor: First, triggerCondition: OnActivation, activationDelay: 0.5}
- {template: Actor, name: Relay, atStart: true, does: [!ListenForCompletion {objectIDToListenFor: First, objectIDToActivate: Last}]}
- {template: Actor, name: Last}
)");
    Activate("First");
    Run(0.4);
    EXPECT_EQ(Completions("Early"), 0);
    Run(0.2);
    EXPECT_EQ(Completions("Early"), 1);
    EXPECT_EQ(Completions("Once") + Completions("Last"), 0);
    Run(0.5);
    Activate("First");
    Run(1.1);
    EXPECT_EQ(Completions("Always"), 2);
    for (const char* id : {"Once", "Early", "Relay", "Last"}) {
        EXPECT_EQ(Completions(id), 1) << id;
    }
    EXPECT_EQ(Find("Once").GetComponent<ObjectStateListener>(), nullptr);
}

TEST_F(RunnerTest, ListenersInACircleWithNoDelayGoRoundOnceAFrame) {
    Begin(R"(
- {template: Actor, name: Ping, ObjectStateListener: {objectToListenFor: Pong, destroyAfterFired: false}}
- {template: Actor, name: Pong, ObjectStateListener: {objectToListenFor: Ping, destroyAfterFired: false}}
)");
    Activate("Ping");
    // Read after Activate, since that call may already have started the circle; from here on each
    // frame adds exactly one round. Chaining the two inside one call would never return.
    const int before = Completions("Pong");
    Frames(10);
    EXPECT_EQ(Completions("Pong"), before + 10);
}

TEST_F(RunnerTest, AnActionThatLacksSomethingSaysSoAndCompletes) {
    const std::pair<const char*, const char*> cases[] = {
        {"!Move {}", "error: [MoveAlongPathAction] No waypoints found for Path ID 'Actor'"},
        {"!Move {targetToMove: Floor}", "error: MoveAlongPathAction requires a 2D body"},
        {"!EasedMove {pathID: Empty}", "error: No waypoints found for Path ID 'Empty'."},
        {"!Swing {}", "error: Missing component or DataSO for PendulumAction!"},
        {"!SetFloat {}", "error: [SetBlackboardFloatAction] BlackboardKeySO chưa được gán"},
        {"!Animate {triggerName: Go}", "warning: [PlayAnimationAction] No Animator found"},
        {"!ToggleComponent {}", "warning: [ToggleComponentAction]: TargetComponent is not assigned!"},
        {"!DisableInput {}", "warning: [DisablePlayerInputAction] PlayerMovement component not found."},
        {"!ShowPopup {}", "warning: [ShowLevelCompleteUIAction] Level Complete Popup Request is not assigned."},
    };
    // Completions is read with no frame in between, so the failing action has to report its end
    // within Activate; otherwise the blocks behind it would wait. Paths that are absent and paths
    // that are empty give the same kind of message.
    for (const auto& [action, line] : cases) {
        Begin(fmt::format("- {{template: Actor, does: [{}]}}", action), "{Empty: []}");
        Activate("Actor");
        EXPECT_EQ(Completions("Actor"), 1) << action;
        EXPECT_EQ(Log.Count(line), 1) << action;
        Log.TakeErrors();
    }
}

} // namespace
} // namespace Quillane
