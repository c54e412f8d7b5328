#include "game/player/strategies/platformer_movement.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/tween/tweens.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Player {
namespace {

/// How far above the feet the lower step probe runs.
constexpr float ProbeClearance = 0.1F;
/// How long the picture takes to follow the body onto a step.
constexpr float StepGlideSeconds = 0.1F;
/// Units a second below which the body is not rising from its ground.
constexpr float RestingSpeed = 0.1F;

/// Leaves the picture behind when `object` is about to leap that far, and lets it catch up.
void GlidePicture(const GameObject& object, Vec2 leap) {
    using Engine::Renderer;
    if (auto* picture = object.GetComponent<Renderer>()) {
        Engine::Tweens::KillAll(*picture);
        picture->SetDrawOffset(picture->DrawOffset() - leap);
        Engine::Tweens::To(*picture, &Renderer::DrawOffset, &Renderer::SetDrawOffset, Vec2(0), StepGlideSeconds)
            .SetEase(Engine::Ease::Linear);
    }
}

} // namespace

void PlatformerMovement::Describe(Fields& fields) {
    GroundMovement::Describe(fields);
    fields("groundCheckPoint", _groundCheckPoint);
    fields("groundCheckRadius", _groundCheckRadius);
    fields("followingPlatformLayer", _followingPlatformLayer);
    fields("stepHeight", _stepHeight);
    fields("stepCheckDistance", _stepCheckDistance);
    fields("stepDepth", _stepDepth);
    fields("playerCollider", _playerCollider);
    fields("coyoteTime", _coyoteTime);
    fields("jumpBufferTime", _jumpBufferTime);
}

void PlatformerMovement::Enter() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _originalMoveSpeed = _moveSpeed;
    if (!_playerCollider) {
        _playerCollider = GetComponent<Engine::Collider>();
    }
    SetMoveInput(Vec2(0));
}

void PlatformerMovement::Exit() {
    if (_rigidbody) {
        _rigidbody->SetVelocity(Vec2(0));
    }
    _moveSpeed = _originalMoveSpeed;
    _speedChange.Stop();

    // Nothing of the ground that it last knew holds when it is entered again.
    if (_stepUp.IsRunning()) {
        _stepUp.Stop();
        _rigidbody->SetKinematic(false);
    }
    _coyoteTimeCounter = 0;
    _jumpBufferCounter = 0;
    _isJumpDue = false;
    _isTakingOff = false;
    _groundRigidbody = nullptr;
    _groundVelocity = Vec2(0);
}

void PlatformerMovement::HandleUpdate() {
    if (!_rigidbody) {
        return;
    }
    LookAtGround();
    if (_isJumpDue || MayJump()) {
        Jump();
    }
}

void PlatformerMovement::HandlePhysicsUpdate() {
    if (!_rigidbody) {
        return;
    }
    // The bodies stand where the last step left them. In a frame of several steps no update sees them there, so the
    // step judges the jump and the update takes it.
    const bool isGrounded = LookAtGround();
    _isJumpDue = _isJumpDue || MayJump();
    // What is left of both windows once the coming step has been taken.
    _coyoteTimeCounter -= Engine::Time::FixedDeltaTime;
    _jumpBufferCounter -= Engine::Time::FixedDeltaTime;
    if (_stepUp.IsRunning()) {
        return;
    }
    MeasureGroundVelocity();
    Run(_groundVelocity.x);
    if (isGrounded && !_isTakingOff && GetCurrentInput().x != 0) {
        TryStepUp();
    }
}

bool PlatformerMovement::IsGrounded() {
    const Engine::Collider* ground = FindGround(_groundCheckPoint, _groundCheckRadius);
    const bool carries = ground && _followingPlatformLayer.Contains(ground->Object().GetLayer());
    Engine::Rigidbody* carrier = carries ? ground->AttachedBody() : nullptr;
    if (carrier && carrier != _groundRigidbody.Get()) {
        _lastGroundPosition = carrier->Position();
    }
    _groundRigidbody = carrier;
    return ground != nullptr;
}

void PlatformerMovement::ModifySpeed(float newSpeed, float duration) {
    _speedChange.Stop();
    _moveSpeed = newSpeed;
    Log::Info(fmt::format("Speed changed to: {}", _moveSpeed));
    if (duration > 0) {
        _speedChange = RevertSpeedAfter(duration);
    }
}

void PlatformerMovement::ApplyData(Ref<const Strategies::PlatformerMovementDataSO> data) {
    if (!data) {
        return;
    }
    _moveSpeed = data->MoveSpeed;
    _originalMoveSpeed = data->MoveSpeed;
    _jumpForce = data->JumpForce;
    _coyoteTime = data->CoyoteTime;
    _jumpBufferTime = data->JumpBufferTime;
}

bool PlatformerMovement::LookAtGround() {
    const bool isGrounded = IsGrounded();
    // A ceiling may end the jump before the ground is out of reach.
    _isTakingOff = _isTakingOff && isGrounded && _rigidbody->Velocity().y > _groundVelocity.y + RestingSpeed;
    if (isGrounded && !_isTakingOff) {
        _coyoteTimeCounter = _coyoteTime;
    }
    return isGrounded;
}

void PlatformerMovement::Jump() {
    _coyoteTimeCounter = 0;
    _jumpBufferCounter = 0;
    _isJumpDue = false;
    _isTakingOff = true;
    PushOff(1, _groundVelocity);
}

void PlatformerMovement::MeasureGroundVelocity() {
    _groundVelocity = Vec2(0);
    if (_groundRigidbody) {
        _groundVelocity = (_groundRigidbody->Position() - _lastGroundPosition) / Engine::Time::FixedDeltaTime;
        _lastGroundPosition = _groundRigidbody->Position();
    }
}

void PlatformerMovement::TryStepUp() {
    using Engine::Physics::Raycast;
    if (!_playerCollider) {
        return;
    }
    const float halfHeight = _playerCollider->Bounds().Size().y / 2;
    const Vec2 ahead(GetCurrentInput().x, 0);
    const Vec2 foot = _rigidbody->Position() + Vec2(0, ProbeClearance - halfHeight);
    const Vec2 knee = foot + Vec2(0, _stepHeight);
    if (!Raycast(foot, ahead, _stepCheckDistance, _groundLayer) ||
        Raycast(knee, ahead, _stepCheckDistance, _groundLayer)) {
        return;
    }
    // With W or S held too, x is less than 1, and the probe would fall short of the step.
    const Vec2 above = knee + Engine::Normalized(ahead) * _stepCheckDistance;
    if (const auto top = Raycast(above, {0, -1}, _stepDepth, _groundLayer)) {
        _stepUp = StepUpTo(top->Point + Vec2(0, halfHeight));
    }
}

Routine PlatformerMovement::StepUpTo(Vec2 position) {
    _rigidbody->SetKinematic(true);
    _rigidbody->SetVelocity(Vec2(0));
    GlidePicture(Object(), position - _rigidbody->Position());
    _rigidbody->SetPosition(position);
    co_await Engine::WaitForPhysicsStep();
    _rigidbody->SetKinematic(false);
}

Routine PlatformerMovement::RevertSpeedAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    _moveSpeed = _originalMoveSpeed;
    Log::Info(fmt::format("Speed reverted to: {}", _moveSpeed));
}

} // namespace Quillane::Player
