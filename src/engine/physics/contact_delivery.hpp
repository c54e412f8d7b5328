#pragma once

#include "engine/physics/collider.hpp"

namespace Engine {

/// Calls the contact hooks of the live components on two colliders' objects and on their bodies' objects.
class ContactDelivery {
public:
    static void TriggerEnter(Collider& first, Collider& second);
    static void TriggerExit(Collider& first, Collider& second);
    /// `normal` points from the first into the second.
    static void CollisionEnter(Collider& first, Collider& second, Vec2 point, Vec2 normal);
};

} // namespace Engine
