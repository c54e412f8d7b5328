#include "engine/physics/box_collider.hpp"

#include "engine/physics/sane_values.hpp"

namespace Engine {

void BoxCollider::SetSize(Vec2 size) {
    _size = Sane(size, "size", 0, LargestReach);
    Retrace();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    ReadSane(fields, "size", _size, LeastSize, LargestReach);
}

void BoxCollider::Trace(std::vector<Figure>& figures) const {
    figures.push_back(Figure::Box(Rect::Around(Vec2(0), _size)));
}

} // namespace Engine
