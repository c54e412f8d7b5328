#pragma once

#include "engine/physics/rigidbody.hpp"
#include "game/audio/audio_database_so.hpp"
#include "game/audio/i_audio_service.hpp"
#include "game/player/strategies/i_movement_strategy.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Player {

/// What running on floors and running on ceilings have in common.
class GroundMovement : public Component, public IMovementStrategy {
public:
    void Construct(Core::Audio::IAudioService* audioService, Core::Audio::AudioDatabaseSO* audioDatabase);
    void Describe(Fields& fields) override;

    void SetMoveInput(Vec2 input) final { _moveInput = input; }
    Vec2 GetCurrentInput() const final { return _moveInput; }

    /// Units a second whose x is added to the running speed, so that steering does not cancel a sideways bounce.
    Vec2 ExternalForce() const { return _externalForce; }
    void SetExternalForce(Vec2 force) { _externalForce = force; }

protected:
    /// Sets the body's horizontal speed for the coming step, on ground that itself moves at `groundSpeed`.
    void Run(float groundSpeed) const;
    /// Ends the body's rise or fall, adds `groundVelocity`, and pushes it off along `up`, which is 1 or -1.
    void PushOff(float up, Vec2 groundVelocity) const;
    /// The ground within `radius` of `point`, or null. The circle grows and shrinks with the object's width, so that it
    /// always reaches past the feet and never past the sides.
    Engine::Collider* FindGround(Ref<Transform> point, float radius) const;

    Ref<Engine::Rigidbody> _rigidbody;
    /// Units a second at full input.
    float _moveSpeed = 8;
    /// An impulse.
    float _jumpForce = 15;
    Engine::LayerMask _groundLayer;

private:
    Core::Audio::IAudioService* _audioService = nullptr;
    Core::Audio::AudioDatabaseSO* _audioDatabase = nullptr;
    Vec2 _moveInput{0};
    Vec2 _externalForce{0};
};

} // namespace Quillane::Player
