/*
 * Notes whether its object is being steered and offers the movement strategy found on it.
 */
#include "game/player/controllable_object.hpp"

#include "game/utils/log.hpp"

namespace Quillane::Core {

void ControllableObject::OnGainControl() {
    _hasControl = true;
    Log::Info(fmt::format("'{}' has gained control.", Name()), this);
}

void ControllableObject::OnLoseControl() {
    _hasControl = false;
    Log::Info(fmt::format("'{}' has lost control.", Name()), this);
}

void ControllableObject::Awake() {
    // Looked up once, so a strategy added later is not noticed. If there is none, the error is
    // logged and `GetMovementStrategy` stays null.
    _movementStrategy = GetComponent<Player::IMovementStrategy>();
    if (!_movementStrategy) {
        Log::Error(
            fmt::format("ControllableObject on '{}' is missing a component that implements IMovementStrategy.", Name()),
            this);
    }
}

} // namespace Quillane::Core
