#pragma once

#include "game/player/strategies/ground_movement.hpp"
#include "game/player/strategies/i_speed_modifiable.hpp"
#include "game/player/strategies/platformer_movement_data_so.hpp"

namespace Quillane::Player {

/// Running and jumping: it forgives a jump that is a little early or late, rides platforms and steps up low ledges.
class PlatformerMovement final : public GroundMovement, public ISpeedModifiable {
public:
    void Describe(Fields& fields) override;

    void Enter() override;
    void Exit() override;
    /// Jumps when the ground was under it a moment before or after the press.
    void HandleUpdate() override;
    void HandlePhysicsUpdate() override;
    /// Only notes the wish; the jump follows in the first update that allows it.
    void PerformJump() override { _jumpBufferCounter = _jumpBufferTime; }
    /// Also notes which platform it is riding.
    bool IsGrounded() override;

    void ModifySpeed(float newSpeed, float duration) override;
    /// Retunes it. Does nothing for a missing record.
    void ApplyData(Ref<const Strategies::PlatformerMovementDataSO> data);

private:
    /// Looks at the ground where the bodies are now, and restarts the grace after a ledge while it stands.
    bool LookAtGround();
    bool MayJump() const { return _coyoteTimeCounter > 0 && _jumpBufferCounter > 0; }
    void Jump();
    void MeasureGroundVelocity();
    void TryStepUp();
    Routine StepUpTo(Vec2 position);
    Routine RevertSpeedAfter(float seconds);

    Ref<Transform> _groundCheckPoint;
    float _groundCheckRadius = 0.2F;
    /// Ground whose bodies carry their rider.
    Engine::LayerMask _followingPlatformLayer;

    /// From the lower probe to the upper one, which must be clear.
    float _stepHeight = 0.4F;
    /// How far ahead of the object's centre the probes reach.
    float _stepCheckDistance = 0.3F;
    /// How far below the upper probe the top of a step may be.
    float _stepDepth = 0.5F;
    Ref<Engine::Collider> _playerCollider;
    Routine _stepUp;

    /// Seconds for which a jump is accepted after leaving the ground, and remembered before reaching it.
    float _coyoteTime = Strategies::JumpGrace;
    float _jumpBufferTime = Strategies::JumpGrace;
    /// Seconds left of either window, counted in physics steps, so that they last as long at any frame rate.
    float _coyoteTimeCounter = 0;
    float _jumpBufferCounter = 0;
    /// A physics step saw both windows open, and the next update jumps.
    bool _isJumpDue = false;
    /// It has jumped, and the ground that the check may still find is the one that it is leaving.
    bool _isTakingOff = false;

    float _originalMoveSpeed = 0;
    Routine _speedChange;

    Ref<Engine::Rigidbody> _groundRigidbody;
    Vec2 _lastGroundPosition{0};
    Vec2 _groundVelocity{0};
};

} // namespace Quillane::Player
