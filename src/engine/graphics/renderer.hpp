#pragma once

#include "engine/graphics/stage.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// A component that is drawn in the world for as long as it is live.
class Renderer : public Component, public Drawable {
public:
    void Describe(Fields& fields) override;

    /// Multiplies the colours of its picture.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// How far from its object it is drawn, in world units. It lets a picture trail a body that has leapt.
    Vec2 DrawOffset() const { return _drawOffset; }
    void SetDrawOffset(Vec2 offset) { _drawOffset = offset; }

protected:
    /// From its object's own space to the world, where the object is shown in this frame.
    Affine DrawnToWorld() const;

private:
    void OnEnable() final { EnterStage(DrawLayer::World, _sortingOrder); }
    void OnDisable() final { LeaveStage(); }

    Color _color;
    Vec2 _drawOffset{0};
    int _sortingOrder = 0;
};

} // namespace Engine
