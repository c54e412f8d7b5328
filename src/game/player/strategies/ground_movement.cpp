/*
 * Supplies the running, the push-off and the search for ground that subclasses combine in their
 * own updates and jumps. A subclass must have set `_rigidbody` before it runs or pushes off, as
 * neither checks it.
 */
#include "game/player/strategies/ground_movement.hpp"

#include "engine/content/fields.hpp"
#include "engine/physics/physics.hpp"

#include <cmath>

namespace Quillane::Player {

void GroundMovement::Construct(Core::Audio::IAudioService* audioService, Core::Audio::AudioDatabaseSO* audioDatabase) {
    _audioService = audioService;
    _audioDatabase = audioDatabase;
}

void GroundMovement::Describe(Fields& fields) {
    fields("moveSpeed", _moveSpeed);
    fields("jumpForce", _jumpForce);
    fields("groundLayer", _groundLayer);
}

void GroundMovement::Run(float groundSpeed) const {
    // At half input to the left, on ground that moves at 2 and with no external force, this gives
    // 2 + 0 + 8 * -0.5 = -2.
    _rigidbody->SetVelocity({groundSpeed + _externalForce.x + _moveSpeed * _moveInput.x, _rigidbody->Velocity().y});
}

void GroundMovement::PushOff(float up, Vec2 groundVelocity) const {
    // The old vertical speed is dropped, so a jump is as strong in a fall as at rest.
    _rigidbody->SetVelocity(Vec2(_rigidbody->Velocity().x, 0) + groundVelocity);
    _rigidbody->AddForce({0, up * _jumpForce}, Engine::ForceMode::Impulse);
    if (_audioService && _audioDatabase && _audioDatabase->PlayerJumpSound) {
        _audioService->PlaySFX(_audioDatabase->PlayerJumpSound);
    }
}

Engine::Collider* GroundMovement::FindGround(Ref<Transform> point, float radius) const {
    if (!point) {
        return nullptr;
    }
    // An object mirrored by a negative x scale would else get a negative radius; 0.2 at a scale of
    // -2 gives 0.4.
    return Engine::Physics::OverlapCircle(point->Position(), radius * std::abs(GetTransform().Scale().x), _groundLayer);
}

} // namespace Quillane::Player
