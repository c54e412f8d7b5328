#pragma once

#include "game/player/bouncing_component.hpp"
#include "game/player/i_controllable.hpp"

namespace Quillane {

/// A goal that the player can take control of. It stands fast until then and afterwards. Its object needs a movement
/// strategy, a body and a collider.
class GoalControllable : public Player::BouncingComponent, public IControllable {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

    Transform& GetTransform() const override { return Component::GetTransform(); }
    Ref<Player::IMovementStrategy> GetMovementStrategy() const override { return _movementStrategy; }
    void OnGainControl() override;
    void OnLoseControl() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _bounceSubscription.Dispose(); }
    Player::IMovementStrategy* StrategyOfBody() const override { return _movementStrategy.Get(); }
    Routine ActivatePhysics();

    SignalBus* _signalBus = nullptr;
    Ref<Player::IMovementStrategy> _movementStrategy;
    Ref<Engine::Collider> _mainCollider;
    Routine _physicsActivation;
    Subscription _bounceSubscription;
};

} // namespace Quillane
