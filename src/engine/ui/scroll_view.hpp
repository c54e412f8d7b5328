#pragma once

#include "engine/ui/rect_transform.hpp"

namespace Engine {

/// A window onto a higher child, its content, which hangs from its top edge. The wheel, a drag and the keyboard's
/// selection scroll it.
class ScrollView final : public Widget {
public:
    void Describe(Fields& fields) override;

    /// How much of the content is hidden above, in reference pixels.
    float Offset() const { return _offset; }
    bool CanScroll() const { return Overflow() > 0; }
    /// Shows what is that many screen pixels further down, as far as the content goes.
    void ScrollBy(float screenPixels);
    void ScrollByNotches(float notches);
    /// Scrolls no further than it takes to show that part of the screen.
    void Reveal(const Rect& screenArea);

    void Arrange(Vec2 size) override;
    void Adjust(WidgetFrame& frame) const override;
    void DrawOver(DrawList& list, const WidgetFrame& frame) override;
    bool TakesPointers() const override { return true; }

private:
    /// The height of the content that does not fit.
    float Overflow() const;
    void ScrollTo(float offset);

    Ref<RectTransform> _content;
    float _offset = 0;
    /// Its own, as last arranged.
    Vec2 _size;
};

} // namespace Engine
