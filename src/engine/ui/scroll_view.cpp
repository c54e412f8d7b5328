/*
 * Keeps how far the content is scrolled and turns wheel notches, screen pixels and areas to reveal
 * into that one number. Each of these goes through ScrollTo, which clamps the offset and moves the
 * content. The clamping and the bar rely on the size that Arrange stores, so they mean nothing
 * before it has run.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/content/fields.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/ui/canvas_stack.hpp"

namespace Engine {
namespace {

// In reference pixels.
constexpr float NotchLength = 80;
constexpr float BarWidth = 6;
/// Shown around what is revealed, which is room for a focus ring.
constexpr float RevealMargin = 12;

constexpr Color BarColor = Colors::Black.WithAlpha(0.3F);

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
}

void ScrollView::ScrollBy(float screenPixels) {
    if (const WidgetFrame* frame = Global<CanvasStack>().FrameOf(Object()); frame && frame->Scale() > 0) {
        ScrollTo(_offset + screenPixels / frame->Scale());
    }
}

void ScrollView::ScrollByNotches(float notches) {
    // A positive notch goes back towards the top: one at offset 200 leaves 120.
    ScrollTo(_offset - notches * NotchLength);
}

void ScrollView::Reveal(const Rect& screenArea) {
    if (const WidgetFrame* frame = Global<CanvasStack>().FrameOf(Object())) {
        const Rect view = frame->ScreenBounds();
        const float margin = RevealMargin * frame->Scale();
        // The y axis points up. With a view from 0 to 400, scale 2 and an area up to 420, this is
        // 420 + 24 - 400 = 44, so the offset drops by 22.
        const float hiddenAbove = screenArea.Max.y + margin - view.Max.y;
        const float hiddenBelow = view.Min.y - (screenArea.Min.y - margin);
        // An area that sticks out at both ends gets its top shown.
        ScrollBy(hiddenAbove > 0 ? -hiddenAbove : std::max(hiddenBelow, 0.0F));
    }
}

void ScrollView::Arrange(Vec2 size) {
    _size = size;
    // Clamps again, as the size or the content may have changed since.
    ScrollTo(_offset);
}

void ScrollView::Adjust(WidgetFrame& frame) const {
    const Rect bounds = frame.ScreenBounds();
    frame.Clip = {glm::max(frame.Clip.Min, bounds.Min), glm::min(frame.Clip.Max, bounds.Max)};
}

void ScrollView::DrawOver(DrawList& list, const WidgetFrame& frame) {
    if (const float overflow = Overflow(); overflow > 0) {
        // With 200 shown, 200 hidden and offset 100, the share is 0.5 and the bar runs from 50 to
        // 150.
        const float shownShare = _size.y / (_size.y + overflow);
        const float top = _size.y - _offset * shownShare;
        const Rect bar{{_size.x - BarWidth, top - _size.y * shownShare}, {_size.x, top}};
        list.Add(Draw::Quad{frame.ToScreen * Affine::Onto(bar), BarColor * frame.Tint});
    }
}

float ScrollView::Overflow() const {
    return _content ? std::max(0.0F, _content->Within(_size).Size().y - _size.y) : 0;
}

void ScrollView::ScrollTo(float offset) {
    _offset = glm::clamp(offset, 0.0F, Overflow());
    if (_content) {
        _content->SetAnchoredPosition({_content->AnchoredPosition().x, _offset});
    }
}

} // namespace Engine
