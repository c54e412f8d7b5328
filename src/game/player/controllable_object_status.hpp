#pragma once

#include "game/player/player_death_vfx_controller.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core {

/// The death of a controllable object other than the player. Only one with both a death effect and a
/// `PlayerVFXHandler` leads to the death screen.
class ControllableObjectStatus final : public Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _killSubscription.Dispose(); }
    void OnPlayerKilled(const PlayerKilledSignal& signal);

    SignalBus* _signalBus = nullptr;
    Engine::Prefab<Player::PlayerDeathVFXController> _deathVFXPrefab;
    Subscription _killSubscription;
    bool _isDestroyed = false;
};

} // namespace Quillane::Core
