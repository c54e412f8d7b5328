/*
 * Adds the player's side of the game to the type table in four groups: input, movement, the
 * player's own components and the camera. No entry passes a short name, unlike the records of a
 * level. Some of these types return in the shared registrations, which take them from the content
 * or the scene and put them in a container.
 */
#include "game/installers/game_types.hpp"

#include "engine/content/type_table.hpp"
#include "game/camera/aspect_ratio_handler.hpp"
#include "game/camera/camera_shaker.hpp"
#include "game/input/global_pointer_up_handler.hpp"
#include "game/input/jump_input_area.hpp"
#include "game/input/swipe_input_handler.hpp"
#include "game/player/controllable_object.hpp"
#include "game/player/controllable_object_status.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_skin_controller.hpp"
#include "game/player/player_status.hpp"
#include "game/player/player_vfx_handler.hpp"
#include "game/player/screen_wrapper.hpp"
#include "game/player/strategies/flappy_bird_movement.hpp"
#include "game/player/strategies/moon_attachment_movement.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {

void RegisterPlayerTypes(Engine::TypeTable& types) {
    // RegisterInputReader asks the content for a record of this type under the name "InputReader".
    types.Add<Core::Input::InputReader>();
    types.Add<MobileInputController>();
    types.Add<SwipeInputHandler>();
    types.Add<JumpInputArea>();
    types.Add<GlobalPointerUpHandler>();

    // Each movement is an entry of its own; RegisterPlayerComponents puts just PlatformerMovement
    // in the container.
    types.Add<Player::PlayerMovement>();
    types.Add<Player::PlatformerMovement>();
    types.Add<Player::InvertedPlatformerMovement>();
    types.Add<Player::FlappyBirdMovement>();
    types.Add<Player::Strategies::MoonAttachmentMovement>();
    types.Add<Player::Strategies::PlatformerMovementDataSO>();
    types.Add<Player::Strategies::FlappyBirdMovementDataSO>();

    types.Add<Player::PlayerStatus>();
    types.Add<Player::PlayerAnimator>();
    types.Add<Player::PlayerSkinController>();
    types.Add<Player::PlayerVFXHandler>();
    types.Add<Player::PlayerDeathVFXController>();
    types.Add<ScreenWrapper>();
    types.Add<Core::ControllableObject>();
    types.Add<Core::ControllableObjectStatus>();

    types.Add<Core::Camera::AspectRatioHandler>();
    types.Add<Core::Camera::CameraShaker>();
}

} // namespace Quillane
