/*
 * Scales the hole with the object and the view: at 72 pixels to a unit, radius 2 and softness 0.4
 * give an outer radius of 144 pixels and a clear one of 86.4.
 */
#include "engine/graphics/sprite_mask.hpp"

#include "engine/content/ranged_fields.hpp"

namespace Engine {

void SpriteMask::Describe(Fields& fields) {
    fields("radius", _radius);
    ReadInRange(fields, "softness", _softness, 0, 1);
    if (_radius < 0) {
        fields.Fail("radius", "it cannot be negative");
    }
}

Draw::Spotlight SpriteMask::CutFrom(const Rect& area, Color color, const Affine& toScreen) const {
    const Affine own = toScreen * Affine::Flattened(GetTransform().DrawnMatrix());
    const float radius = _radius * glm::length(own.X);
    return {area, color, own.Origin, radius * (1 - _softness), radius};
}

} // namespace Engine
