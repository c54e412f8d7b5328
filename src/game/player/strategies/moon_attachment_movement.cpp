/*
 * Holds the body on a circle round a platform and turns sideways input into an angle on it.
 * `Attach` takes the body's present distance and direction as the start, and each physics step
 * then moves the angle and places the body from it. A jump asks over the bus for the platformer
 * strategy and pushes the body off, and leaving the strategy lets the body go.
 */
#include "game/player/strategies/moon_attachment_movement.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "game/signals/signals.hpp"
#include "kit/signal_bus/signal_bus.hpp"

#include <cmath>

namespace Quillane::Player::Strategies {
namespace {

/// Any nearer to the centre than this, there is no rim to run along.
constexpr float SmallestRadius = 1e-5F;

} // namespace

void MoonAttachmentMovement::Construct(Core::Input::InputReader& inputReader, SignalBus& signalBus,
                                       PlatformerMovement& platformerMovement) {
    _inputReader = &inputReader;
    _signalBus = &signalBus;
    _platformerMovement = &platformerMovement;
}

void MoonAttachmentMovement::Describe(Fields& fields) {
    fields("movementSpeed", _movementSpeed);
    fields("jumpForce", _jumpForce);
}

void MoonAttachmentMovement::Attach(const Transform& platform) {
    _rigidbody = &Require<Engine::Rigidbody>();
    _moonPlatform = &platform;
    HoldBody();

    const Vec2 offset = _rigidbody->Position() - Vec2(platform.Position());
    // A body 3 to the right of the centre and 4 above it gets a radius of 5 and an angle of about
    // 0.93 radians, or 53 degrees.
    _radius = glm::length(offset);
    _angle = _radius > SmallestRadius ? std::atan2(offset.y, offset.x) : 0;
}

void MoonAttachmentMovement::Detach() {
    // `Exit` calls this even if nothing was ever attached, and then there is no body yet.
    if (_rigidbody) {
        _rigidbody->SetKinematic(false);
        _rigidbody->SetRotationFrozen(true);
    }
    _moonPlatform = nullptr;
    // Undoes the tilt from the run round the rim but keeps the turn about y.
    GetTransform().SetEulerAngles({0, GetTransform().EulerAngles().y, 0});
}

void MoonAttachmentMovement::Enter() {
    // Moves come through `PlayerMovement` alone: heard here as well, they would undo a reversal of the controls.
    _inputReader->JumpEvent.Add({this, &MoonAttachmentMovement::PerformJump});
    if (IsAttached()) {
        // The strategy that was left after `Attach` may have let the body go again.
        HoldBody();
    }
}

void MoonAttachmentMovement::Exit() {
    _inputReader->JumpEvent.Remove({this, &MoonAttachmentMovement::PerformJump});
    Detach();
}

void MoonAttachmentMovement::HandlePhysicsUpdate() {
    if (!IsAttached()) {
        return;
    }
    if (_radius > SmallestRadius) {
        // Angles grow anticlockwise, so input to the right is subtracted and runs clockwise.
        // Dividing by the radius keeps the speed along the rim the same on any circle: speed 5, a
        // step of 0.02 and a radius of 2 give 0.05 radians, which is 0.1 units.
        _angle -= _moveInput.x * _movementSpeed * Engine::Time::FixedDeltaTime / _radius;
    }
    // Worked out from the platform's present position, so the body goes along when the platform
    // moves.
    _rigidbody->MovePosition(Vec2(_moonPlatform->Position()) + Vec2(std::cos(_angle), std::sin(_angle)) * _radius);
    // Keeps the feet towards the centre: at the top, 90 - 90 leaves the body upright, and at the
    // far right it is turned by -90.
    _rigidbody->MoveRotation(Engine::ToDegrees(_angle) - 90);
}

void MoonAttachmentMovement::PerformJump() {
    if (IsAttached()) {
        // Comes before the impulse, because leaving this strategy is what makes the body dynamic
        // again, and a kinematic one does not respond to forces.
        _signalBus->Fire(ChangeMovementStrategySignal{.NewStrategy = _platformerMovement});
        _rigidbody->AddForce({0, _jumpForce}, Engine::ForceMode::Impulse);
    }
}

// Rotation must be free for the body to turn with the rim, and being kinematic keeps gravity from
// pulling it off. Speed from before the hold is cleared, or it would go on carrying the body.
void MoonAttachmentMovement::HoldBody() const {
    _rigidbody->SetRotationFrozen(false);
    _rigidbody->SetKinematic(true);
    _rigidbody->SetVelocity(Vec2(0));
}

} // namespace Quillane::Player::Strategies
