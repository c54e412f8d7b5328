/*
 * Runs a body along ceilings by turning its gravity round while the strategy is current, with
 * `GroundMovement` doing the running, the push-off and the search for a surface.
 */
#include "game/player/strategies/inverted_platformer_movement.hpp"

#include "engine/content/fields.hpp"

namespace Quillane::Player {

void InvertedPlatformerMovement::Describe(Fields& fields) {
    GroundMovement::Describe(fields);
    fields("gravityScale", _gravityScale);
    fields("ceilingCheckPoint", _ceilingCheckPoint);
    fields("ceilingCheckRadius", _ceilingCheckRadius);
}

void InvertedPlatformerMovement::Enter() {
    if (_rigidbody) {
        _rigidbody->SetGravityScale(-_gravityScale);
    }
    // Input and push left from an earlier stay would else move the body before any new input came.
    SetMoveInput(Vec2(0));
    SetExternalForce(Vec2(0));
}

void InvertedPlatformerMovement::Exit() {
    if (_rigidbody) {
        // Sets the positive of its own scale, 3 by default, and not whatever the body had before
        // `Enter`.
        _rigidbody->SetGravityScale(_gravityScale);
    }
}

void InvertedPlatformerMovement::HandlePhysicsUpdate() {
    if (_rigidbody) {
        Run(0);
    }
}

void InvertedPlatformerMovement::PerformJump() {
    if (_rigidbody && IsGrounded()) {
        // Up is -1 here, so the push goes down, away from the ceiling.
        PushOff(-1, Vec2(0));
    }
}

bool InvertedPlatformerMovement::IsGrounded() {
    return FindGround(_ceilingCheckPoint, _ceilingCheckRadius) != nullptr;
}

void InvertedPlatformerMovement::Awake() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
}

} // namespace Quillane::Player
