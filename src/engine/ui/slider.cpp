/*
 * Shows the value as the fill's right anchor, set on each Arrange: 0.25 covers a quarter.
 */
#include "engine/ui/slider.hpp"

#include "engine/content/fields.hpp"

namespace Engine {

void Slider::Describe(Fields& fields) {
    fields("fill", _fill);
}

void Slider::Arrange(Vec2 /*size*/) {
    if (_fill) {
        _fill->SetAnchors({{0, 0}, {_value, 1}});
    }
}

} // namespace Engine
