/*
 * Reads a box's size and inset and traces it as a single rectangle centred on zero.
 */
#include "engine/physics/box_collider.hpp"

#include "engine/content/ranged_fields.hpp"
#include "engine/physics/sane_values.hpp"

namespace Engine {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    ReadInRange(fields, "size", _size, LeastSize, LargestReach);
    Vec2 inset(0);
    ReadInRange(fields, "inset", inset, -LargestReach, LargestReach);
    // The inset counts on both sides: a size of (2, 1) with an inset of (0.1, 0.1) becomes (1.8,
    // 0.8).
    _size -= 2.0F * inset;
    if (_size.x < LeastSize || _size.y < LeastSize) {
        fields.Fail("inset", "it leaves nothing of the box");
    }
}

void BoxCollider::Trace(std::vector<Figure>& figures) const {
    figures.push_back(Figure::Box(Rect::Around(Vec2(0), _size)));
}

} // namespace Engine
