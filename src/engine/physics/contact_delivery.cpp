/*
 * Tells both sides of a contact about each other, the first collider's side completely before the
 * second's. For each side, Tell calls the live components of the collider's own object and then
 * those of its body's object.
 */
#include "engine/physics/contact_delivery.hpp"

#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/live_components.hpp"

namespace Engine {
namespace {

GameObject& BodyObjectOf(const Collider& collider) {
    const Rigidbody* body = collider.AttachedBody();
    return body ? body->Object() : collider.Object();
}

template <class Call>
void Tell(const Collider& receiver, const Call& call) {
    const GameObject& bodyObject = BodyObjectOf(receiver);
    TellLiveComponents(receiver.Object(), call);
    // A body on the collider's own object would otherwise hear the same contact twice.
    if (&bodyObject != &receiver.Object()) {
        TellLiveComponents(bodyObject, call);
    }
}

} // namespace

void ContactDelivery::TriggerEnter(Collider& first, Collider& second) {
    Tell(first, [&](Component& component) { component.OnTriggerEnter(second); });
    Tell(second, [&](Component& component) { component.OnTriggerEnter(first); });
}

void ContactDelivery::TriggerExit(Collider& first, Collider& second) {
    Tell(first, [&](Component& component) { component.OnTriggerExit(second); });
    Tell(second, [&](Component& component) { component.OnTriggerExit(first); });
}

void ContactDelivery::CollisionEnter(Collider& first, Collider& second, Vec2 point, Vec2 normal) {
    // The given normal points from the first into the second, and each receiver gets the one that
    // points into itself: for (0, 1) the first is told (0, -1) and the second (0, 1).
    const Collision withSecond{BodyObjectOf(second), point, -normal};
    const Collision withFirst{BodyObjectOf(first), point, normal};
    Tell(first, [&](Component& component) { component.OnCollisionEnter(withSecond); });
    Tell(second, [&](Component& component) { component.OnCollisionEnter(withFirst); });
}

} // namespace Engine
