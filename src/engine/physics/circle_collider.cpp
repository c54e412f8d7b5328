/*
 * Reads a radius between LeastSize and LargestReach and traces one circle about zero, since the
 * offset is not part of a traced piece.
 */
#include "engine/physics/circle_collider.hpp"

#include "engine/content/ranged_fields.hpp"
#include "engine/physics/sane_values.hpp"

namespace Engine {

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    ReadInRange(fields, "radius", _radius, LeastSize, LargestReach);
}

void CircleCollider::Trace(std::vector<Figure>& figures) const {
    figures.push_back(Figure::Circle(Vec2(0), _radius));
}

} // namespace Engine
