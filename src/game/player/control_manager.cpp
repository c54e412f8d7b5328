/*
 * Hands control from one object to another in answer to spawn and swap signals. `SetControl` first
 * lets `Release` give the old object its tag and layer back, then saves and replaces those of the
 * new one, and last announces the change. There is one pair of saved values, so the release must
 * come before the new object's are read.
 */
#include "game/player/control_manager.hpp"

#include "engine/core/globals.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

#include <stdexcept>

namespace Quillane::Core {

void ControlManager::Initialize() {
    const std::optional<Engine::Layer> layer = Engine::Global<Engine::Layers>().Find(GameConstants::Tags::PLAYER);
    if (!layer) {
        // Thrown before the first subscription, so a failed start leaves no handler behind.
        throw std::runtime_error("The layer settings have no layer 'Player'.");
    }
    _playerLayer = *layer;
    _subscriptions.Add(_signalBus.Subscribe<PlayerSpawnedSignal>({this, &ControlManager::OnPlayerSpawned}));
    _subscriptions.Add(_signalBus.Subscribe<RequestSwapControlSignal>({this, &ControlManager::OnSwapControlRequested}));
}

void ControlManager::OnPlayerSpawned(const PlayerSpawnedSignal& signal) {
    // A spawn without a transform, or of an object that has no `IControllable`, leaves control
    // where it is.
    if (auto* controllable = signal.PlayerTransform ? signal.PlayerTransform->GetComponent<IControllable>() : nullptr) {
        SetControl(*controllable);
    }
}

void ControlManager::OnSwapControlRequested(const RequestSwapControlSignal& signal) {
    auto* controllable = signal.Target ? signal.Target->GetComponent<IControllable>() : nullptr;
    // A request for the object already in control is dropped, which spares it a needless loss and
    // regain of control and a second round of signals.
    if (controllable && controllable != _currentControllable.Get()) {
        SetControl(*controllable);
    }
}

void ControlManager::SetControl(IControllable& newControllable) {
    // If the same object spawns again, releasing it first means that its own tag is saved below,
    // and not the player's tag it was wearing.
    if (_currentControllable) {
        Release(*_currentControllable);
    }

    GameObject& object = newControllable.GetTransform().Object();
    _originalTag = object.Tag();
    _originalLayer = object.GetLayer();
    object.SetTag(GameConstants::Tags::PLAYER);
    object.SetLayer(_playerLayer);
    Log::Info(fmt::format("Changed '{}' to Tag: Player, Layer: Player", object.Name()));

    // Set before the signals go out, so a handler that asks for `CurrentControllable` gets the new
    // one.
    _currentControllable = &newControllable;
    // An object without a strategy still gains control; the strategy in use is then left
    // unchanged.
    if (const Ref<Player::IMovementStrategy> strategy = newControllable.GetMovementStrategy()) {
        _signalBus.Fire(ChangeMovementStrategySignal{.NewStrategy = strategy});
    }
    newControllable.OnGainControl();
    _signalBus.Fire(ControlSwappedSignal{.NewTargetTransform = &object.GetTransform()});
    Log::Info(fmt::format("[ControlManager] Control swapped to '{}'.", object.Name()));
}

void ControlManager::Release(IControllable& controllable) const {
    GameObject& object = controllable.GetTransform().Object();
    object.SetTag(_originalTag);
    object.SetLayer(_originalLayer);
    Log::Info(fmt::format("Restored '{}' to Tag: {}, Layer: {}", object.Name(), _originalTag,
                          Engine::Global<Engine::Layers>().NameOf(_originalLayer)));
    controllable.OnLoseControl();
}

} // namespace Quillane::Core
