/*
 * Builds the container of a single level: input, signals, popups, the player's components and the
 * level's own managers. Much of it goes through the helpers that the root installers use.
 */
#include "game/installers/level_lifetime_scope.hpp"

#include "game/camera/camera_bounds_checker.hpp"
#include "game/flow/level_ui_manager.hpp"
#include "game/installers/shared_registrations.hpp"
#include "game/player/player_movement.hpp"
#include "game/player/player_skin_controller.hpp"
#include "game/utils/id_manager.hpp"

namespace Quillane {

void LevelLifetimeScope::Configure(Engine::ContainerBuilder& builder) {
    using namespace Core::Installers;

    RegisterInputReader(builder);
    // Twelve of these fourteen are in CoreSystemsInstaller's list too;
    // PlayerDeathSequenceCompletedSignal and PauseRequestedSignal are declared only here of the
    // two.
    DeclareSignals<LevelCompletedSignal, PlayerKilledSignal, PlayerDeathSequenceCompletedSignal, PauseRequestedSignal,
                   PlayerControlRevertedSignal, RequestRespawnSignal, ChangeMovementStrategySignal,
                   ActivateObjectSignal, BounceRequestedSignal, ChangePlatformBehaviorSignal, ChangeSpeedSignal,
                   ChangeScaleSignal, ClosePopupSignal, ShowPopupSignal>(builder);
    RegisterPopupRegistry(builder);
    builder.RegisterEntryPoint<Core::LevelUIManager>();
    // This and PlayerMovement are looked up in the hierarchy, so the level's scene has to contain
    // them.
    Engine::RegisterComponentInHierarchy<Player::PlayerSkinController>(builder);
    Engine::RegisterComponentInHierarchy<Player::PlayerMovement>(builder);
    RegisterPlayerComponents(builder);
    DeclareKeyedSignals(builder);
    // The level registers its own IDManager and CameraBoundsChecker, as CoreSystemsInstaller does
    // for its scope.
    builder.Register<Utils::IDManager>(Engine::Lifetime::Singleton);
    builder.RegisterEntryPoint<Core::Camera::CameraBoundsChecker>();
}

} // namespace Quillane
