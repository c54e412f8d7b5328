/*
 * Reads the settings that colliders have in common and forwards switching on and off, bounds and
 * trigger changes to the PhysicsShape that each collider owns.
 */
#include "engine/physics/collider.hpp"

#include "engine/content/ranged_fields.hpp"
#include "engine/physics/physics_shape.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sane_values.hpp"

namespace Engine {

Collider::Collider() : _shape(std::make_unique<PhysicsShape>(*this)) {}

// Defined here because deleting the shape needs the complete PhysicsShape, which the header only
// declares.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    _shape->Retrace();
}

Rect Collider::Bounds() const {
    return _shape->Bounds();
}

Rigidbody* Collider::AttachedBody() const {
    // Looked up on each call and not cached.
    return Object().GetComponentInParent<Rigidbody>();
}

void Collider::Describe(Fields& fields) {
    fields("isTrigger", _isTrigger);
    ReadInRange(fields, "offset", _offset, -LargestReach, LargestReach);
    ReadInRange(fields, "friction", _friction, 0, 100);
    ReadInRange(fields, "bounciness", _bounciness, 0, 1);
}

void Collider::OnEnable() {
    _shape->Enable();
}

void Collider::OnDisable() {
    _shape->Disable();
}

} // namespace Engine
