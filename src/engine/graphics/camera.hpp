#pragma once

#include "engine/core/color.hpp"
#include "engine/graphics/affine.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// An upright, orthographic view of the world, centred on its object.
class Camera final : public Component {
public:
    /// The camera that is shown: of those that are live, the one enabled last. Null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// The part of the screen that it fills, in fractions from the bottom left. The rest stays black.
    const Rect& ViewportRect() const { return _viewportRect; }
    void SetViewportRect(const Rect& rect) { _viewportRect = rect; }

    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    /// The viewport rectangle in screen pixels.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// What it sees, in world units.
    Rect ViewBounds() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse() * point; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _orthographicSize = 5;
    Rect _viewportRect{{0, 0}, {1, 1}};
    Color _backgroundColor = Colors::Black;
};

} // namespace Engine
