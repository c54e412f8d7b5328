#pragma once

#include "engine/core/color.hpp"
#include "engine/graphics/affine.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class DrawList;

/// Where an object of a canvas is and how it looks in this frame. Its children start from it.
struct WidgetFrame {
    /// Takes reference pixels, from the bottom left of its rectangle, to the screen.
    Affine ToScreen;
    Vec2 Size;
    Color Tint;
    /// A further tint for its own image, which its children do not take.
    Color FaceTint;
    /// It shows, and takes pointers, only inside this part of the screen.
    Rect Clip;
    /// It belongs to a button that is being pressed.
    bool IsPressed = false;
    /// Moves its children, in reference pixels.
    Vec2 ChildOffset;

    /// Lays the unit square onto its rectangle on the screen.
    Affine Placement() const { return ToScreen * Affine::Onto({Vec2(0), Size}); }
    Rect ScreenBounds() const { return Placement().Bounds(); }
    /// Screen pixels to one of its reference pixels.
    float Scale() const { return glm::length(ToScreen.Y); }
    bool Contains(Vec2 screenPoint) const;
    /// Scales it about its middle.
    void Zoom(float factor);
};

/// Base of the components that take part in the nearest `Canvas` on or above their object. Objects are drawn in the
/// order of the hierarchy, so a later one is in front.
class Widget : public Component {
public:
    // Called, in this order, by its canvas.

    /// Sets the rectangles below it, given the size of its own.
    virtual void Arrange(Vec2 /*size*/) {}
    /// Changes how it and its descendants are shown.
    virtual void Adjust(WidgetFrame& /*frame*/) const {}
    virtual void Draw(DrawList& /*list*/, const WidgetFrame& /*frame*/) {}
    /// After its descendants.
    virtual void DrawOver(DrawList& /*list*/, const WidgetFrame& /*frame*/) {}

    /// Whether a pointer within its rectangle goes no further down.
    virtual bool TakesPointers() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
