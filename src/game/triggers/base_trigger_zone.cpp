/*
 * Decides when a zone fires and leaves what happens to the derived class. An entry that passes the
 * tests calls `OnActivated` at once and starts a routine, which calls `Fire` after the delay.
 * `RequestSwap` and `FireSignals` are the building blocks for that override, and both need the bus
 * from `Construct`.
 */
#include "game/triggers/base_trigger_zone.hpp"

#include "engine/async/wait.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/blackboard/blackboard.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core::Triggers {
namespace {

/// Units a second.
constexpr float RisingSpeed = 0.1F;

} // namespace

void BaseTriggerZone::Describe(Fields& fields) {
    fields("targetTag", _targetTag);
    fields("fireOnce", _fireOnce);
    fields("activationCondition", _activationCondition);
    fields("delay", _delay);
    fields("signalsToFire", _signalsToFire);
    fields("swapTarget", _swapTarget);
    // A swap target makes the zone a swap trigger by default. The next line can override that, so
    // the order matters.
    _isSwapTrigger = static_cast<bool>(_swapTarget);
    fields("isSwapTrigger", _isSwapTrigger);
}

void BaseTriggerZone::RequestSwap() const {
    if (!_swapTarget) {
        Log::Warning(fmt::format("Swap Trigger '{}' is missing a Swap Target.", Name()), this);
        return;
    }
    Log::Info(
        fmt::format("'{}' activated. Firing RequestSwapControlSignal for target '{}'.", Name(), _swapTarget->Name()));
    _signalBus->Fire(RequestSwapControlSignal{.Target = _swapTarget});
}

void BaseTriggerZone::FireSignals() const {
    const auto* blackboard = GetComponent<Blackboard>();
    for (const auto& record : _signalsToFire) {
        if (record) {
            record->Fire(*_signalBus, blackboard);
        }
    }
}

void BaseTriggerZone::Awake() {
    Require<Engine::Collider>().SetTrigger(true);
}

void BaseTriggerZone::OnTriggerEnter(Engine::Collider& other) {
    // `_hasFired` is set only after the delay, so until then it is the running routine that keeps
    // further entries out.
    if ((_fireOnce && _hasFired) || _firing.IsRunning() || !other.Object().HasTag(_targetTag) ||
        !MeetsCondition(other)) {
        return;
    }
    OnActivated();
    _firing = FireAfterDelay();
}

bool BaseTriggerZone::MeetsCondition(const Engine::Collider& other) const {
    if (_activationCondition == EActivationCondition::OnEnter) {
        return true;
    }
    const auto* body = other.GetComponent<Engine::Rigidbody>();
    // With the zone at height 3, a body at 2.5 rising at 0.2 passes; at exactly 0.1 it does not. A
    // collider without a rigidbody never passes.
    return body && body->Position().y < GetTransform().Position().y && body->Velocity().y > RisingSpeed;
}

Routine BaseTriggerZone::FireAfterDelay() {
    co_await Engine::WaitForSeconds(_delay);
    Fire();
    _hasFired = true;
}

} // namespace Quillane::Core::Triggers
