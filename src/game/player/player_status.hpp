#pragma once

#include "game/player/player_death_vfx_controller.hpp"
#include "game/player/player_movement.hpp"
#include "game/utils/engine_names.hpp"

namespace Engine {
class Animator;
} // namespace Engine

namespace Quillane::Player {

/// The player's life: it announces the spawn, dies once, and suffers what traps do to its speed, controls and size.
class PlayerStatus final : public Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { _subscriptions.Dispose(); }

    void OnPlayerKilled(const PlayerKilledSignal& signal);
    void OnControlReverted(const PlayerControlRevertedSignal& signal);
    void OnChangeSpeed(const ChangeSpeedSignal& signal) const;
    void OnLevelCompleted(const LevelCompletedSignal& signal) const;
    void OnChangeScale(const ChangeScaleSignal& signal) const;

    Routine DeathSequence();
    Routine RevertControls(float seconds);

    SignalBus* _signalBus = nullptr;
    SubscriptionList _subscriptions;

    /// Seconds of game time from the death to the death screen.
    float _deathSequenceDuration = 1.5F;
    Engine::Prefab<PlayerDeathVFXController> _deathVFXPrefab;
    Ref<PlayerMovement> _playerMovement;
    Ref<Engine::Animator> _animator;
    Ref<Engine::Collider> _playerCollider;
    Ref<Engine::Rigidbody> _rigidbody;

    Vec3 _originalScale{1};
    bool _isDead = false;
};

} // namespace Quillane::Player
