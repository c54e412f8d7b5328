#pragma once

#include "game/player/strategies/ground_movement.hpp"

namespace Quillane::Player {

/// Flipped gravity: the body falls up, runs on ceilings and jumps down. It forgives no early or late jump.
class InvertedPlatformerMovement final : public GroundMovement {
public:
    void Describe(Fields& fields) override;

    void Enter() override;
    void Exit() override;
    void HandleUpdate() override {}
    void HandlePhysicsUpdate() override;
    void PerformJump() override;
    bool IsGrounded() override;
    std::optional<float> NeededGravityScale() const override { return -_gravityScale; }

private:
    void Awake() override;

    /// Without its sign.
    float _gravityScale = 3;
    Ref<Transform> _ceilingCheckPoint;
    float _ceilingCheckRadius = 0.2F;
};

} // namespace Quillane::Player
