#pragma once

#include "game/input/input_reader.hpp"
#include "game/player/strategies/platformer_movement.hpp"

namespace Quillane::Player::Strategies {

/// Running round a moon, feet to its centre, until a jump hands the body back to the platformer.
class MoonAttachmentMovement final : public Component, public IMovementStrategy {
public:
    void Construct(Core::Input::InputReader& inputReader, SignalBus& signalBus, PlatformerMovement& platformerMovement);
    void Describe(Fields& fields) override;

    /// Begins to orbit `platform` from where the object is now.
    void Attach(const Transform& platform);
    /// Leaves the body upright and free to fall.
    void Detach();
    bool IsAttached() const { return static_cast<bool>(_moonPlatform); }

    void Enter() override;
    void Exit() override;
    void HandleUpdate() override {}
    void HandlePhysicsUpdate() override;
    /// Right is clockwise.
    void SetMoveInput(Vec2 input) override { _moveInput = input; }
    void PerformJump() override;
    Vec2 GetCurrentInput() const override { return _moveInput; }
    bool IsGrounded() override { return true; }

private:
    void HoldBody() const;

    Core::Input::InputReader* _inputReader = nullptr;
    SignalBus* _signalBus = nullptr;
    Ref<PlatformerMovement> _platformerMovement;

    Ref<Engine::Rigidbody> _rigidbody;
    Ref<const Transform> _moonPlatform;
    /// Radians from the world's x axis.
    float _angle = 0;
    float _radius = 0;
    Vec2 _moveInput{0};

    /// Units a second along the rim.
    float _movementSpeed = 3;
    /// An impulse, straight up in the world.
    float _jumpForce = 7;
};

} // namespace Quillane::Player::Strategies
