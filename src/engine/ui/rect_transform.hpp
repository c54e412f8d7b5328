#pragma once

#include "engine/ui/widget.hpp"

namespace Engine {

/// An object's rectangle within its parent's, in reference pixels with y up. An object without one fills its parent.
/// Its `Transform` then shifts it, and turns and scales it about the pivot.
class RectTransform final : public Widget {
public:
    void Describe(Fields& fields) override;

    /// Where its pivot is, measured from its anchor.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position) { _position = position; }

    /// Its width and height as the screen is now. Good at any time, also while it is inactive.
    Vec2 Size() const;
    /// Along an axis on which it is stretched, this is added to the distance between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { _sizeDelta = size; }

    /// Ties its corners to two points of its parent, given in fractions from the bottom left.
    void SetAnchors(const Rect& anchors) { _anchors = anchors; }
    /// In fractions of its own size, from the bottom left.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    /// Its rectangle, from the bottom left of a parent of that size.
    Rect Within(Vec2 parentSize) const;

private:
    Rect _anchors{{0, 0}, {1, 1}};
    Vec2 _pivot{0.5F, 0.5F};
    Vec2 _position{0, 0};
    Vec2 _sizeDelta{0, 0};
};

} // namespace Engine
