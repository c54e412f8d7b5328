/*
 * Fills the engine's type table with the types a level's content is made from. RegisterLevelTypes
 * is the way in: it passes one table through four helpers, for the blackboard, the actions, the
 * signal records and the components. The first three give a short name to every type but one,
 * while the last adds its types with no name argument. The helpers return nothing and keep no
 * state, so the table holds their whole result. The short names from the three helpers meet in
 * that one table, and none is used twice.
 */
#include "game/installers/game_types.hpp"

#include "engine/content/type_table.hpp"
#include "game/actions/flow/deactivate_player_action.hpp"
#include "game/actions/flow/disable_player_input_action.hpp"
#include "game/actions/flow/fire_level_completed_signal_action.hpp"
#include "game/actions/flow/listen_for_completion_action.hpp"
#include "game/actions/flow/load_next_scene_action.hpp"
#include "game/actions/flow/play_animation_action.hpp"
#include "game/actions/flow/save_game_progress_action.hpp"
#include "game/actions/flow/set_blackboard_float_action.hpp"
#include "game/actions/flow/show_level_complete_ui_action.hpp"
#include "game/actions/flow/toggle_component_action.hpp"
#include "game/actions/flow/wait_action.hpp"
#include "game/actions/motion/eased_move_action.hpp"
#include "game/actions/motion/falling_action.hpp"
#include "game/actions/motion/follow_player_action.hpp"
#include "game/actions/motion/move_along_path_action.hpp"
#include "game/actions/motion/pendulum_action.hpp"
#include "game/actions/motion/reveal_object_action.hpp"
#include "game/actions/motion/rotate_action.hpp"
#include "game/actions/motion/scale_action.hpp"
#include "game/actions/motion/teleport_action.hpp"
#include "game/actions/object_state_listener.hpp"
#include "game/actions/path_provider.hpp"
#include "game/blackboard/blackboard.hpp"
#include "game/triggers/signal_records.hpp"
#include "game/triggers/trigger_zone.hpp"
#include "game/triggers/trigger_zone_v2.hpp"
#include "game/world/auto_rotate.hpp"
#include "game/world/darkness_controller.hpp"
#include "game/world/gift_box.hpp"
#include "game/world/goal_controllable.hpp"
#include "game/world/goal_controller.hpp"
#include "game/world/gravity_zone.hpp"
#include "game/world/hazard.hpp"
#include "game/world/initially_hidden.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/moon_platform.hpp"
#include "game/world/movement_trigger_zone.hpp"
#include "game/world/physical_button.hpp"
#include "game/world/scale_object.hpp"
#include "game/world/shape_buildable.hpp"
#include "game/world/teleport_vfx_controller.hpp"
#include "game/world/teleporter.hpp"

// Records are written so often in a level that they go by short names; docs/levels.md lists them.

namespace Quillane {
namespace {

// The using directive holds inside this function only, so the lines can drop the Core:: prefix
// without opening that namespace for the other helpers.
void RegisterBlackboard(Engine::TypeTable& types) {
    using namespace Core;
    // Added with no short name, as the components further down are; the nine types after it each
    // have one.
    types.Add<Blackboard>();
    types.Add<BlackboardKeySO>("Key");
    types.Add<BlackboardFloat>("Float");
    types.Add<BlackboardInt>("Int");
    types.Add<BlackboardBool>("Bool");
    types.Add<BlackboardString>("String");
    types.Add<BlackboardVector3>("Vector3");
    types.Add<BlackboardFloatArray>("FloatArray");
    types.Add<BlackboardVector3List>("Vector3List");
    types.Add<BlackboardActionList>("ActionList");
}

// The string is the spelling a level uses, and it need not echo the class: PendulumDataSO goes by
// "Swing" and ShowLevelCompleteUIDataSO by "ShowPopup". Changing a string here therefore breaks
// the levels that still write the old one.
void RegisterActions(Engine::TypeTable& types) {
    using namespace Core::Actions;
    // The directive opens Core::Actions but not Core itself, so a type that sits directly in Core
    // keeps its prefix.
    types.Add<Core::ActivatableBehaviorSO>("Behavior");
    types.Add<Data::MoveDataSO>("Move");
    types.Add<Data::EasedMoveActionDataSO>("EasedMove");
    types.Add<Data::ScaleDataSO>("Scale");
    types.Add<RotateActionDataSO>("Rotate");
    types.Add<Pendulum::PendulumDataSO>("Swing");
    types.Add<Data::FallingActionDataSO>("Fall");
    types.Add<FollowPlayerDataSO>("Follow");
    types.Add<TeleportActionDataSO>("Teleport");
    types.Add<Reveal::RevealObjectDataSO>("Reveal");
    types.Add<WaitActionDataSO>("Wait");
    types.Add<PlayAnimationActionDataSO>("Animate");
    types.Add<ToggleComponentActionDataSO>("ToggleComponent");
    types.Add<SetBlackboardFloatActionDataSO>("SetFloat");
    types.Add<DeactivatePlayerActionDataSO>("DeactivatePlayer");
    types.Add<PlayerControl::DisablePlayerInputDataSO>("DisableInput");
    // "CompleteLevel" here and "LevelCompleted" among the signal records are separate entries for
    // different types, so a level that mixes up the two names gets the wrong kind of record.
    types.Add<FireLevelCompletedSignalDataSO>("CompleteLevel");
    types.Add<ShowLevelCompleteUIDataSO>("ShowPopup");
    types.Add<Game::SaveGameProgressDataSO>("SaveProgress");
    types.Add<LoadNextSceneDataSO>("LoadNextScene");
    types.Add<Data::ListenForCompletionActionDataSO>("ListenForCompletion");
}

// An entry here makes a record known to the content but declares no signal on the bus.
// ChangeScaleSignal, for one, is declared by DeclareKeyedSignals.
void RegisterSignalRecords(Engine::TypeTable& types) {
    using namespace Core::Signals::ScriptableObjects;
    types.Add<ActivateObjectSignalSO>("Activate");
    types.Add<CameraShakeSignalSO>("Shake");
    types.Add<ChangeScaleSignalSO>("ChangeScale");
    types.Add<ChangeSpeedSignalSO>("ChangeSpeed");
    types.Add<LevelCompletedSignalSO>("LevelCompleted");
    types.Add<PlayerKilledSignalSO>("KillPlayer");
    types.Add<PlaySoundSignalSO>("PlaySound");
    types.Add<RevertControlSignalSO>("ReverseControls");
    types.Add<ToggleDarknessSignalSO>("ToggleDarkness");
    types.Add<UniversalActivateSignalSO>("UniversalActivate");
}

void RegisterComponents(Engine::TypeTable& types) {
    types.Add<World::ActivatableObject>();
    types.Add<ObjectStateListener>();
    types.Add<World::PathProvider>();
    // TriggerZone and TriggerZoneV2 are distinct types with an entry each, so the second does not
    // stand in for the first.
    types.Add<Core::Triggers::TriggerZone>();
    types.Add<Core::Triggers::TriggerZoneV2>();
    types.Add<Hazard>();
    types.Add<JumpPad>();
    types.Add<ScaleObject>();
    types.Add<World::GravityZone>();
    types.Add<World::MoonPlatform>();
    types.Add<World::MovementTriggerZone>();
    types.Add<PhysicalButton>();
    types.Add<DarknessController>();
    types.Add<AutoRotate>();
    types.Add<InitiallyHidden>();
    types.Add<ShapeBuildable>();
    types.Add<GoalController>();
    types.Add<GoalControllable>();
    types.Add<Teleporter>();
    types.Add<TeleportVFXController>();
    types.Add<World::GiftBox>();
}

} // namespace

// The helpers have internal linkage, so other files reach them only through this function. A new
// helper has no effect until it is called here, while a type added to an existing helper needs no
// change here.
void RegisterLevelTypes(Engine::TypeTable& types) {
    RegisterBlackboard(types);
    RegisterActions(types);
    RegisterSignalRecords(types);
    RegisterComponents(types);
}

} // namespace Quillane
