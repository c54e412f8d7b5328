/*
 * Turns the viewport fraction into pixels at each call, and derives the aspect, the visible world
 * area and the world-to-screen matrix from that, so a new screen size takes effect at once.
 */
#include "engine/graphics/camera.hpp"

#include "engine/content/ranged_fields.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/scene/live_components.hpp"

namespace Engine {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Global<LiveList<Camera>>().All();
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::Describe(Fields& fields) {
    ReadPositive(fields, "orthographicSize", _orthographicSize);
    fields("backgroundColor", _backgroundColor);
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Global<Screen>().Size();
    return {_viewportRect.Min * screen, _viewportRect.Max * screen};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Rect Camera::ViewBounds() const {
    return Rect::Around(GetTransform().Position(), Vec2(Aspect(), 1) * (2 * _orthographicSize));
}

// Read from right to left: the camera moves to the origin, units become pixels, and the origin
// moves to the viewport's centre. With size 5 and 720 pixels of height, a unit is 720 / 10 = 72
// pixels.
Affine Camera::WorldToScreen() const {
    const Rect pixels = PixelRect();
    return Affine::Translation(pixels.Center()) * Affine::Scaling(Vec2(pixels.Size().y / (2 * _orthographicSize))) *
           Affine::Translation(-Vec2(GetTransform().Position()));
}

void Camera::OnEnable() {
    Global<LiveList<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    Global<LiveList<Camera>>().Remove(*this);
}

} // namespace Engine
