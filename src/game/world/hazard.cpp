/*
 * Reports a tagged object as killed on first contact, through either physics callback. It only
 * fires the signal, and passes on the object touched, since that may be a controlled one.
 */
#include "game/world/hazard.hpp"

#include "engine/physics/collision.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/game_constants.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {

void Hazard::OnTriggerEnter(Engine::Collider& other) {
    Hurt(other.Object());
}

void Hazard::OnCollisionEnter(const Engine::Collision& collision) {
    Hurt(collision.OtherObject);
}

void Hazard::Hurt(GameObject& object) const {
    if (object.HasTag(GameConstants::Tags::PLAYER)) {
        _signalBus->Fire(PlayerKilledSignal{.KilledObject = &object, .Reason = GameConstants::DeathReasons::HAZARD});
    }
}

} // namespace Quillane
