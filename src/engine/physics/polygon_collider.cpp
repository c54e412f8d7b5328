/*
 * Reads a polygon's corners, checks their number and reach before storing them, and hands the
 * stored figure to whoever traces the collider.
 */
#include "engine/physics/polygon_collider.hpp"

#include "engine/content/fields.hpp"
#include "engine/physics/sane_values.hpp"

#include <algorithm>

namespace Engine {

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    std::vector<Vec2> points;
    fields.Required("points", points);
    if (points.size() < 3 || points.size() > Figure::MostCorners) {
        fields.Fail("points", "expected three to eight points");
    }
    if (!std::ranges::all_of(points, [](Vec2 point) { return IsWithin(point, LargestReach); })) {
        fields.Fail("points", "a point is too far away");
    }
    std::ranges::copy(points, _polygon.Points.begin());
    _polygon.Count = points.size();
    // Both checks read the stored figure, so its corners and count must be set by now.
    if (!_polygon.IsConvex() || _polygon.Width() < LeastSize) {
        fields.Fail("points", "expected the corners of a convex polygon, in order");
    }
}

// Adds to the list without clearing it. Corners keep their authored direction; `Piece::From`
// reverses clockwise ones.
void PolygonCollider::Trace(std::vector<Figure>& figures) const {
    figures.push_back(_polygon);
}

} // namespace Engine
