/*
 * Fits widgets laid out in reference pixels onto the screen or a viewport. `Area` picks the
 * rectangle, `Scale` follows from it, and `PlacedTree` refreshes the tree and places it by both at
 * each draw. Enabling and disabling keep the stage and the canvas stack in step.
 */
#include "engine/ui/canvas.hpp"

#include "engine/content/fields.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/ui/canvas_stack.hpp"

namespace Engine {

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder);
    fields("inViewport", _isInViewport);
}

Vec2 Canvas::Size() const {
    return Area().Size() / Scale();
}

WidgetTree& Canvas::Tree() {
    _tree.Refresh(Object());
    return _tree;
}

WidgetTree& Canvas::PlacedTree() {
    Tree().Place({.ToScreen = Affine::Translation(Area().Min) * Affine::Scaling(Vec2(Scale())),
                  .Size = Size(),
                  .Clip = Global<Screen>().Area()});
    return _tree;
}

void Canvas::Draw(DrawList& list, const Affine& /*toScreen*/) {
    PlacedTree().Draw(list);
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    EnterStage(DrawLayer::Overlay, _sortingOrder);
    Global<CanvasStack>().Add(*this);
}

void Canvas::OnDisable() {
    Widget::OnDisable();
    LeaveStage();
    Global<CanvasStack>().Remove(*this);
}

Rect Canvas::Area() const {
    const Camera* camera = _isInViewport ? Camera::Main() : nullptr;
    const Rect area = camera ? camera->PixelRect() : Global<Screen>().Area();
    // At least one pixel each way keeps the scale above zero, since `Size` divides by it.
    return {area.Min, glm::max(area.Max, area.Min + 1.0F)};
}

float Canvas::Scale() const {
    const Vec2 fit = Area().Size() / ReferenceSize;
    // An area of 1920 by 1200 gives 1.5, and so a size of 1280 by 800.
    return std::min(fit.x, fit.y);
}

} // namespace Engine
