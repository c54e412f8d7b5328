#pragma once

#include "game/player/strategies/i_movement_strategy.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// A component whose object the player can take control of.
class IControllable {
public:
    virtual ~IControllable() = default;

    virtual Transform& GetTransform() const = 0;
    /// What moves the object while it is controlled; it may be missing.
    virtual Ref<Player::IMovementStrategy> GetMovementStrategy() const = 0;
    virtual void OnGainControl() = 0;
    virtual void OnLoseControl() = 0;
};

} // namespace Quillane
