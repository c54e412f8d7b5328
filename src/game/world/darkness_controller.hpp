#pragma once

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Fades an overlay in and out as `ToggleDarknessSignal` asks, on unscaled time, and keeps a light on the player.
class DarknessController : public Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPlayerSpawned(const PlayerSpawnedSignal& signal) { _playerTransform = signal.PlayerTransform; }
    void OnToggleDarkness(const ToggleDarknessSignal& signal);
    void SetShown(bool isShown) const;

    Ref<Engine::SpriteRenderer> _darknessOverlay;
    Ref<Transform> _spotlightMaskTransform;

    SignalBus* _signalBus = nullptr;
    Ref<Transform> _playerTransform;
    SubscriptionList _subscriptions;
    Engine::Tween _darknessSequence;
};

} // namespace Quillane
