/*
 * Switches the parts that make an object act as a player together, and lets callers try this on an
 * object that may have no handler.
 */
#include "game/player/player_vfx_handler.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "game/player/player_movement.hpp"

#include <initializer_list>

namespace Quillane::Player {

void PlayerVFXHandler::SetVisible(bool isVisible) const {
    // A part that the object lacks comes back null and is skipped in the loop.
    const std::initializer_list<Component*> parts = {GetComponent<Engine::SpriteRenderer>(),
                                                     GetComponent<PlayerMovement>(), GetComponent<Engine::Collider>()};
    for (Component* part : parts) {
        if (part) {
            part->SetEnabled(isVisible);
        }
    }
    // The body is handled apart, since it is taken out of the simulation rather than disabled.
    if (auto* rigidbody = GetComponent<Engine::Rigidbody>()) {
        rigidbody->SetSimulated(isVisible);
    }
}

bool TrySetVisible(const GameObject& object, bool isVisible) {
    const auto* handler = object.GetComponent<PlayerVFXHandler>();
    if (handler) {
        handler->SetVisible(isVisible);
    }
    return handler != nullptr;
}

} // namespace Quillane::Player
