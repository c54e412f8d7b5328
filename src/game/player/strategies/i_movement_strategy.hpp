#pragma once

#include "game/utils/engine_names.hpp"

#include <optional>

namespace Quillane::Player {

/// One way of moving a body. `PlayerMovement` drives one at a time. A tracked class implements it.
class IMovementStrategy {
public:
    virtual ~IMovementStrategy() = default;

    /// It becomes current, and prepares the body.
    virtual void Enter() = 0;
    /// It stops being current, or the player's movement is switched off; it undoes what it set.
    virtual void Exit() = 0;
    /// Once a frame while it is current.
    virtual void HandleUpdate() = 0;
    /// Before each physics step while it is current.
    virtual void HandlePhysicsUpdate() = 0;

    /// x runs from -1, left, to 1, right.
    virtual void SetMoveInput(Vec2 input) = 0;
    virtual void PerformJump() = 0;
    virtual Vec2 GetCurrentInput() const = 0;
    virtual bool IsGrounded() = 0;

    /// The gravity scale that it gives the body when it is entered; none when it takes the body as it is.
    virtual std::optional<float> NeededGravityScale() const { return std::nullopt; }
};

} // namespace Quillane::Player
