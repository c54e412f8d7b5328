#pragma once

#include "engine/di/entry_points.hpp"
#include "game/player/i_controllable.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"

#include <string>

namespace Quillane::Core {

/// Decides which object the input steers: the player when it spawns, and then whichever one a trigger asks for. That
/// object wears the player's tag and layer for as long as it is in control.
class ControlManager final : public Engine::Tracked, public Engine::IInitializable, public Engine::IDisposable {
public:
    explicit ControlManager(SignalBus& signalBus) : _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

    /// Missing before the first spawn, and once its level is gone.
    Ref<IControllable> CurrentControllable() const { return _currentControllable; }

private:
    void OnPlayerSpawned(const PlayerSpawnedSignal& signal);
    void OnSwapControlRequested(const RequestSwapControlSignal& signal);
    void SetControl(IControllable& newControllable);
    void Release(IControllable& controllable) const;

    SignalBus& _signalBus;
    SubscriptionList _subscriptions;
    Engine::Layer _playerLayer = Engine::Layer::Default;

    Ref<IControllable> _currentControllable;
    /// What the object in control had before. All others have theirs back, or are gone.
    std::string _originalTag;
    Engine::Layer _originalLayer = Engine::Layer::Default;
};

} // namespace Quillane::Core
