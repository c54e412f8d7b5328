#pragma once

#include "engine/di/entry_points.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Camera {

/// Kills the controlled object once it is well out of view, unless it wraps round the screen.
class CameraBoundsChecker final : public Engine::Tracked,
                                  public Engine::IInitializable,
                                  public Engine::ILateTickable,
                                  public Engine::IDisposable {
public:
    /// World units that are added to the width and to the height of the view, half on each side.
    static constexpr float HorizontalOffset = 2;
    static constexpr float VerticalOffset = 4;

    explicit CameraBoundsChecker(SignalBus& signalBus) : _signalBus(signalBus) {}

    void Initialize() override;
    void LateTick() override;
    void Dispose() override { _subscriptions.Dispose(); }

private:
    void OnPlayerSpawned(const PlayerSpawnedSignal& signal);
    void OnPlayerKilled(const PlayerKilledSignal& signal);
    void OnControlSwapped(const ControlSwappedSignal& signal);

    SignalBus& _signalBus;
    SubscriptionList _subscriptions;
    /// Missing while there is nothing to check.
    Ref<Transform> _playerTransform;
};

} // namespace Quillane::Core::Camera
