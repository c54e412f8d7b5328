/*
 * Reads the colour and the pointer setting that images and labels share.
 */
#include "engine/ui/graphic.hpp"

#include "engine/content/fields.hpp"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("raycastTarget", _isRaycastTarget);
}

} // namespace Engine
