/*
 * Keeps a body flying sideways at a set speed while gravity pulls it down, reading speed and flap
 * force from the record at each use but the gravity scale on entry.
 */
#include "game/player/strategies/flappy_bird_movement.hpp"

namespace Quillane::Player {

void FlappyBirdMovement::Enter() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    if (_rigidbody && _data) {
        _rigidbody->SetGravityScale(_data->GravityScale);
    }
}

void FlappyBirdMovement::HandlePhysicsUpdate() {
    if (_rigidbody && _data) {
        _rigidbody->SetVelocity({_data->ForwardSpeed, _rigidbody->Velocity().y});
    }
}

void FlappyBirdMovement::PerformJump() {
    if (_rigidbody && _data) {
        // Ending the rise or fall first makes each flap equally strong: an impulse of 10 on a mass
        // of 1 gives a speed of 10 even out of a fast fall.
        _rigidbody->SetVelocity({_rigidbody->Velocity().x, 0});
        _rigidbody->AddForce({0, _data->FlapForce}, Engine::ForceMode::Impulse);
    }
}

Vec2 FlappyBirdMovement::GetCurrentInput() const {
    // A speed of 0 or a missing record counts as left.
    return {_data && _data->ForwardSpeed > 0 ? 1 : -1, 0};
}

std::optional<float> FlappyBirdMovement::NeededGravityScale() const {
    return _data ? std::optional(_data->GravityScale) : std::nullopt;
}

} // namespace Quillane::Player
