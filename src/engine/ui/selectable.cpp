/*
 * Counts the pointers over and down on a widget and turns the counts into looks on each Adjust,
 * while a click or a call of Press leads to the subclass's OnPressed. The keyboard's part is read
 * from Selection, which knows what Enter holds and where the focus ring goes. The looks are worked
 * out afresh from this state, so nothing has to be undone.
 */
#include "engine/ui/selectable.hpp"

#include "engine/content/fields.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/ui/selection.hpp"

namespace Engine {
namespace {

/// How much wider it gets under the mouse, and narrower when pressed, in reference pixels.
constexpr float HoverGrowth = 8;
constexpr Color HoverTint{0.95F, 0.96F, 1};
constexpr Color PressTint{0.86F, 0.88F, 0.95F};
/// The face fades more than the caption, which still has to be read.
constexpr Color DisabledTint{1, 1, 1, 0.85F};
constexpr Color DisabledFaceTint{0.8F, 0.8F, 0.8F, 0.6F};

} // namespace

void Selectable::Describe(Fields& fields) {
    fields("interactable", _isInteractable);
    fields("pointerOnly", _isPointerOnly);
    fields("pressDepth", _pressDepth);
    fields("focusRing", _focusRing);
    fields("focusColor", _focusColor);
    fields("focusMargin", _focusMargin);
}

void Selectable::Press() {
    if (IsLive() && _isInteractable) {
        OnPressed();
    }
}

void Selectable::Adjust(WidgetFrame& frame) const {
    // The longer side changes by 8: at 200 the growth is 0.04, so hovering makes it 208. The last
    // operand keeps the growth at 1 or less, so a shrinking widget never turns inside out.
    const float growth = HoverGrowth / std::max({frame.Size.x, frame.Size.y, HoverGrowth});
    // Being disabled outranks a press, and a press outranks hovering.
    if (!_isInteractable) {
        frame.Tint = frame.Tint * DisabledTint;
        frame.FaceTint = DisabledFaceTint;
    } else if ((_pointersDown > 0 && _pointersOver > 0) || Global<Selection>().IsPressing(*this)) {
        frame.Tint = frame.Tint * PressTint;
        frame.IsPressed = true;
        frame.ChildOffset.y -= _pressDepth;
        frame.Zoom(_pressDepth > 0 ? 1 : 1 - growth);
    } else if (_pointersOver > 0) {
        frame.Tint = frame.Tint * HoverTint;
        frame.Zoom(1 + growth);
    }
}

void Selectable::DrawOver(DrawList& list, const WidgetFrame& frame) {
    if (_focusRing && Global<Selection>().ShowsFocusOn(*this)) {
        const Rect ring{Vec2(-_focusMargin), frame.Size + _focusMargin};
        // Only a strip down the middle of the sprite stretches.
        const Vec2 border = _focusRing->SvgSize() * 0.375F;
        list.Add(Draw::NineSlice{_focusRing.get(), frame.ToScreen * Affine::Onto(ring),
                                 _focusColor.WithAlpha(_focusColor.A * frame.Tint.A), border, frame.Scale()});
    }
}

void Selectable::OnDisable() {
    Widget::OnDisable();
    // No exit or release may follow, and a widget that comes back must not start out hovered or
    // pressed.
    _pointersOver = 0;
    _pointersDown = 0;
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    ++_pointersOver;
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    // Stays at 0 when an exit arrives after OnDisable has cleared the count.
    _pointersOver = std::max(0, _pointersOver - 1);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    ++_pointersDown;
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    _pointersDown = std::max(0, _pointersDown - 1);
}

void Selectable::OnPointerClick(const PointerEvent& /*event*/) {
    Press();
}

} // namespace Engine
