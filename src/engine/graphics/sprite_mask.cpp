#include "engine/graphics/sprite_mask.hpp"

#include "engine/content/fields.hpp"

namespace Engine {

void SpriteMask::Describe(Fields& fields) {
    fields("radius", _radius);
    fields("softness", _softness);
    if (_radius < 0) {
        fields.Fail("radius", "it cannot be negative");
    }
    if (_softness < 0 || _softness > 1) {
        fields.Fail("softness", "it must be from 0 to 1");
    }
}

Draw::Spotlight SpriteMask::CutFrom(const Rect& area, Color color, const Affine& toScreen) const {
    const Affine own = toScreen * Affine::Flattened(GetTransform().DrawnMatrix());
    const float radius = _radius * glm::length(own.X);
    return {area, color, own.Origin, radius * (1 - _softness), radius};
}

} // namespace Engine
