#pragma once

#include "engine/physics/collider.hpp"

namespace Engine {

/// The start of a touch between two solid colliders, as one of them sees it.
struct Collision {
    /// The object of the other collider's body, or its own object when it has no body.
    GameObject& OtherObject;
    /// The first point of contact, in the world.
    Vec2 Point;
    /// The unit vector from the other collider into the receiver.
    Vec2 Normal;
};

} // namespace Engine
