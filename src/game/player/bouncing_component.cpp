/*
 * Throws a body into the air when a bounce signal names its object, and puts things back in two
 * stages. The routine sets the bounce's gravity, clears the velocity and applies the launch, then
 * restores gravity after the signal's duration and ends the sideways push a little later.
 * `_pushed` remembers which ground strategy got the push.
 */
#include "game/player/bouncing_component.hpp"

#include "engine/async/wait.hpp"
#include "engine/physics/physics.hpp"
#include "game/player/strategies/ground_movement.hpp"

#include <cmath>

namespace Quillane::Player {
namespace {

/// How long the sideways push outlasts the bounce's own gravity.
constexpr float PushAfterglowSeconds = 0.2F;

/// What just reaches the bounce's height under the bounce's gravity.
Vec2 LaunchVelocity(const BounceRequestedSignal& signal) {
    const Vec2 direction = Engine::Normalized(signal.JumpDirection);
    // From v² = 2gh: with a gravity of -10, a scale of 2 and a height of 5, the speed is the root
    // of 200, about 14.1.
    const float speed =
        std::sqrt(std::abs(Engine::Physics::Gravity.y * signal.GravityScaleOverride * 2 * signal.JumpHeight));
    // A direction that normalises to zero launches straight up.
    return speed * (direction == Vec2(0) ? Vec2(0, 1) : direction);
}

} // namespace

void BouncingComponent::OnBounceRequested(const BounceRequestedSignal& signal) {
    if (_rigidbody && signal.Target.Get() == &Object()) {
        _bounce.Stop();
        // The stopped routine no longer reaches its own `EndPush`, so its push is withdrawn here.
        EndPush();
        _bounce = Bounce(signal);
    }
}

void BouncingComponent::Awake() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    if (_rigidbody) {
        // Read once, before any bounce, so that a bounce's override is not mistaken for the
        // original.
        _originalGravityScale = _rigidbody->GravityScale();
    }
}

// The signal is taken by value because the routine reads it after the caller's reference may be
// gone.
Routine BouncingComponent::Bounce(BounceRequestedSignal signal) {
    const Vec2 launch = LaunchVelocity(signal);
    _pushed = dynamic_cast<GroundMovement*>(StrategyOfBody());
    if (_pushed) {
        _pushed->SetExternalForce(launch);
    }
    _rigidbody->SetGravityScale(signal.GravityScaleOverride);
    // Without this, a fall or run already under way would add to the launch.
    _rigidbody->SetVelocity(Vec2(0));
    _rigidbody->AddForce(launch, Engine::ForceMode::Impulse);

    co_await Engine::WaitForSeconds(signal.Duration);
    RestoreGravity();
    co_await Engine::WaitForSeconds(PushAfterglowSeconds);
    EndPush();
}

void BouncingComponent::RestoreGravity() const {
    const IMovementStrategy* strategy = StrategyOfBody();
    const std::optional<float> needed = strategy ? strategy->NeededGravityScale() : std::nullopt;
    _rigidbody->SetGravityScale(needed.value_or(_originalGravityScale));
}

void BouncingComponent::EndPush() {
    if (_pushed) {
        _pushed->SetExternalForce(Vec2(0));
    }
    _pushed = nullptr;
}

} // namespace Quillane::Player
