/*
 * Handles the death of its own object when a kill signal names it: spawns the death effect, either
 * announces the end of the sequence or switches the object off, and schedules its removal.
 */
#include "game/player/controllable_object_status.hpp"

#include "engine/content/fields.hpp"
#include "game/player/player_vfx_handler.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core {
namespace {

constexpr float SecondsUntilRemoval = 2;

} // namespace

void ControllableObjectStatus::Describe(Fields& fields) {
    fields("deathVFXPrefab", _deathVFXPrefab);
}

void ControllableObjectStatus::OnEnable() {
    _killSubscription = _signalBus->Subscribe<PlayerKilledSignal>({this, &ControllableObjectStatus::OnPlayerKilled});
}

void ControllableObjectStatus::OnPlayerKilled(const PlayerKilledSignal& signal) {
    // Removal is two seconds away, so a second kill signal may still arrive; the flag keeps it
    // from starting another effect.
    if (_isDestroyed || signal.KilledObject.Get() != &Object()) {
        return;
    }
    _isDestroyed = true;
    if (_deathVFXPrefab) {
        const Vec3 position = GetTransform().Position();
        _deathVFXPrefab.InstantiateAt(position, *this).StartDeathEffect(position, Object());
    }
    if (_deathVFXPrefab && GetComponent<Player::PlayerVFXHandler>()) {
        _signalBus->Fire(PlayerDeathSequenceCompletedSignal{});
    } else {
        // Reached when either the effect or the handler is missing.
        Object().SetActive(false);
    }
    Object().DestroyAfter(SecondsUntilRemoval);
}

} // namespace Quillane::Core
