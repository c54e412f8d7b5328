/*
 * Passes trigger contacts on to the subclass hooks if the other object has the player tag. A
 * subclass that overrides Awake has to call this one, as GiftBox does.
 */
#include "game/world/player_zone.hpp"

#include "engine/physics/collider.hpp"
#include "game/utils/game_constants.hpp"

namespace Quillane::World {

void PlayerZone::Awake() {
    Require<Engine::Collider>().SetTrigger(true);
}

void PlayerZone::OnTriggerEnter(Engine::Collider& other) {
    if (other.Object().HasTag(GameConstants::Tags::PLAYER)) {
        OnPlayerEnter(other.Object());
    }
}

void PlayerZone::OnTriggerExit(Engine::Collider& other) {
    if (other.Object().HasTag(GameConstants::Tags::PLAYER)) {
        OnPlayerExit(other.Object());
    }
}

} // namespace Quillane::World
