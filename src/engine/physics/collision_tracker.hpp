#pragma once

#include "engine/physics/physics_shape.hpp"

#include <vector>

namespace Engine {

/// Hears Box2D's contacts between solid pieces. It throws out those that would catch a body on a flush joint, and turns
/// the rest into one collision for each pair of colliders, however many pieces touch.
class CollisionTracker final : public b2ContactListener {
public:
    CollisionTracker();

    /// Forgets the pairs that have parted in this step.
    void Update();
    /// Reports the pairs that have met in this step.
    void Deliver();

private:
    struct Touch : ShapePair {
        using ShapePair::ShapePair;

        Vec2 Point{0};
        /// From the first into the second, when they last pressed on each other.
        Vec2 Normal{0};
        bool IsNew = true;
        /// In this step.
        bool IsPressed = false;
        /// They have come apart, but by too little to count as having parted.
        bool IsLoose = false;
        bool HasParted = false;
    };

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void Note(PhysicsShape& from, PhysicsShape& into, Vec2 point, Vec2 normal);

    /// Sorted.
    std::vector<Touch> _touches;
};

} // namespace Engine
