/*
 * Reads the shared look and places the picture, adding the offset last so that it stays in world
 * units.
 */
#include "engine/graphics/renderer.hpp"

#include "engine/content/fields.hpp"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    fields("color", _color);
    fields("sortingOrder", _sortingOrder);
}

Affine Renderer::DrawnToWorld() const {
    return Affine::Translation(_drawOffset) * Affine::Flattened(GetTransform().DrawnMatrix());
}

} // namespace Engine
