/*
 * Switches a goal between a kinematic body at rest and one moved by physics, as control is gained
 * and lost. Gaining control only schedules the change for after a physics step, and the pending
 * routine is kept so that losing control can cancel it. Bounce requests are received while the
 * component is enabled.
 */
#include "game/world/goal_controllable.hpp"

#include "engine/async/wait.hpp"
#include "engine/physics/collider.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {

void GoalControllable::OnGainControl() {
    _physicsActivation.Stop();
    _physicsActivation = ActivatePhysics();
    Log::Info(fmt::format("'{}' gained control. Physics activation scheduled.", Name()));
}

void GoalControllable::OnLoseControl() {
    // Otherwise an activation still waiting for its physics step would make the body dynamic again
    // after control is gone.
    _physicsActivation.Stop();
    _mainCollider->SetEnabled(true);
    _rigidbody->SetVelocity(Vec2(0));
    _rigidbody->SetKinematic(true);
    Log::Info(fmt::format("'{}' lost control. Physics ENABLED and velocity reset.", Name()));
}

void GoalControllable::Awake() {
    BouncingComponent::Awake();
    _movementStrategy = &Require<Player::IMovementStrategy>();
    _rigidbody = &Require<Engine::Rigidbody>();
    _mainCollider = &Require<Engine::Collider>();
}

void GoalControllable::OnEnable() {
    _bounceSubscription = _signalBus->Subscribe<BounceRequestedSignal>({this, &GoalControllable::OnBounceRequested});
}

Routine GoalControllable::ActivatePhysics() {
    co_await Engine::WaitForPhysicsStep();
    _mainCollider->SetEnabled(true);
    _rigidbody->SetKinematic(false);
    Log::Info(fmt::format("'{}' physics are now active.", Name()));
}

} // namespace Quillane
