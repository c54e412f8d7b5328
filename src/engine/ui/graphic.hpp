#pragma once

#include "engine/ui/widget.hpp"

namespace Engine {

/// A widget that shows something in a colour: an image or a label.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Even when it is fully transparent.
    bool TakesPointers() const override { return _isRaycastTarget; }

protected:
    explicit Graphic(bool isRaycastTarget) : _isRaycastTarget(isRaycastTarget) {}

private:
    Color _color;
    bool _isRaycastTarget;
};

} // namespace Engine
