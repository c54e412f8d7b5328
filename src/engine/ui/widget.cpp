/*
 * Hit-tests and zooms a widget's frame, and counts up the hierarchy number as widgets come and go,
 * so that WidgetTree collects anew.
 */
#include "engine/ui/widget.hpp"

#include "engine/core/globals.hpp"
#include "engine/scene/hierarchy_revision.hpp"

namespace Engine {

bool WidgetFrame::Contains(Vec2 screenPoint) const {
    // Without area there is no inverse, so this is checked first.
    return Clip.Contains(screenPoint) && Placement().Determinant() != 0 &&
           Rect{Vec2(0), Size}.Contains(ToScreen.Inverse() * screenPoint);
}

void WidgetFrame::Zoom(float factor) {
    // At factor 1.1 a side of 100 runs from -5 to 105.
    ToScreen = ToScreen * Affine::Translation(Size * (1 - factor) / 2.0F) * Affine::Scaling(Vec2(factor));
}

void Widget::OnEnable() {
    ++Global<HierarchyRevision>().Number;
}

void Widget::OnDisable() {
    ++Global<HierarchyRevision>().Number;
}

} // namespace Engine
