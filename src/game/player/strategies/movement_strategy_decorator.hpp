#pragma once

#include "game/player/strategies/i_movement_strategy.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Player::Strategies {

/// Passes everything on to the strategy that it wraps; a subclass overrides what it wants to bend.
class MovementStrategyDecorator : public Engine::Tracked, public IMovementStrategy {
public:
    /// `PlayerMovement` keeps each decorator wrapped round the entry below it.
    void Wrap(Ref<IMovementStrategy> strategy) { _wrappedStrategy = strategy; }

    void Enter() override { _wrappedStrategy->Enter(); }
    void Exit() override { _wrappedStrategy->Exit(); }
    void HandleUpdate() override { _wrappedStrategy->HandleUpdate(); }
    void HandlePhysicsUpdate() override { _wrappedStrategy->HandlePhysicsUpdate(); }
    void SetMoveInput(Vec2 input) override { _wrappedStrategy->SetMoveInput(input); }
    void PerformJump() override { _wrappedStrategy->PerformJump(); }
    Vec2 GetCurrentInput() const override { return _wrappedStrategy->GetCurrentInput(); }
    bool IsGrounded() override { return _wrappedStrategy->IsGrounded(); }
    std::optional<float> NeededGravityScale() const override { return _wrappedStrategy->NeededGravityScale(); }

protected:
    explicit MovementStrategyDecorator(Ref<IMovementStrategy> strategy) : _wrappedStrategy(strategy) {}

    IMovementStrategy& WrappedStrategy() const { return *_wrappedStrategy; }

private:
    Ref<IMovementStrategy> _wrappedStrategy;
};

} // namespace Quillane::Player::Strategies
