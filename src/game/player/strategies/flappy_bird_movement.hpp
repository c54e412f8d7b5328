#pragma once

#include "engine/physics/rigidbody.hpp"
#include "game/player/strategies/flappy_bird_movement_data_so.hpp"

namespace Quillane::Player {

/// Flight: the body goes sideways by itself, and each jump is a flap. Without a record it does nothing.
class FlappyBirdMovement final : public Component, public IMovementStrategy {
public:
    void Setup(Ref<const Strategies::FlappyBirdMovementDataSO> data) { _data = data; }

    void Enter() override;
    void Exit() override {}
    void HandleUpdate() override {}
    void HandlePhysicsUpdate() override;
    void SetMoveInput(Vec2 /*input*/) override {}
    void PerformJump() override;
    /// The direction of flight, so that the picture faces it.
    Vec2 GetCurrentInput() const override;
    bool IsGrounded() override { return false; }
    std::optional<float> NeededGravityScale() const override;

private:
    Ref<Engine::Rigidbody> _rigidbody;
    Ref<const Strategies::FlappyBirdMovementDataSO> _data;
};

} // namespace Quillane::Player
