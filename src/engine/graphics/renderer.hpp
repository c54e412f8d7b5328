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

protected:
    /// From its object's own space to the world, where the object is shown in this frame.
    Affine DrawnToWorld() const;

private:
    void OnEnable() final { EnterStage(DrawLayer::World, _sortingOrder); }
    void OnDisable() final { LeaveStage(); }

    Color _color;
    int _sortingOrder = 0;
};

} // namespace Engine
