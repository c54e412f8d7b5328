/*
 * Declares the component that mirrors the player's movement in animation, facing and sound. Its
 * flags carry state between the signal handlers, which set them, and the per-frame update, which
 * reads them.
 */
#pragma once

#include "game/player/player_movement.hpp"
#include "game/utils/engine_names.hpp"

namespace Engine {
class Animator;
} // namespace Engine

namespace Quillane::Player {

/// Lets the player be seen and heard doing what it does: the animator's parameters, which way it faces, and footsteps.
class PlayerAnimator final : public Component {
public:
    // The two audio pointers may be null, which leaves the player silent; the two references are
    // required.
    void Construct(SignalBus& signalBus, Core::Audio::IAudioService* audioService,
                   Core::Audio::AudioDatabaseSO* audioDatabase, PlayerMovement& playerMovement);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPlayerKilled(const PlayerKilledSignal& signal);
    void OnLevelCompleted(const LevelCompletedSignal& signal);
    void OnControlSwapped(const ControlSwappedSignal& signal);
    void OnToggleGravity(const ToggleGravitySignal& signal);

    void Face(float direction);
    void SetParameters(bool isGrounded, bool isRunning, float verticalSpeed) const;
    void SetFootsteps(bool arePlaying);

    SignalBus* _signalBus = nullptr;
    Core::Audio::IAudioService* _audioService = nullptr;
    Core::Audio::AudioDatabaseSO* _audioDatabase = nullptr;
    Ref<PlayerMovement> _playerMovement;
    SubscriptionList _subscriptions;

    Ref<Engine::Animator> _animator;
    Ref<Engine::Rigidbody> _rigidbody;
    bool _isDead = false;
    // True from the start, so the player is animated before the first swap signal arrives.
    bool _hasControl = true;
    bool _isFacingRight = true;
    bool _isGravityInverted = false;
    // Whether this component has started the loop, so that it stops just what it started.
    bool _isFootstepPlaying = false;
};

} // namespace Quillane::Player
