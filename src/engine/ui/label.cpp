/*
 * Draws marked-up text run by run, with a bar under the underlined runs. `Draw` calls `LayOut`
 * when the frame's width differs from the one last used, and `SetText` clears that width to force
 * it. The layout is measured in ems, which `_shownSize` turns into the frame's units.
 */
#include "engine/ui/label.hpp"

#include "engine/content/ranged_fields.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/font_metrics.hpp"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// Below the baseline, in ems.
constexpr float UnderlineTop = -0.1F;
constexpr float UnderlineBottom = -0.17F;

} // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    ReadPositive(fields, "fontSize", _fontSize);
    fields("lineSpacing", _lineSpacing);
    fields("alignment", _alignment);
    fields("wrap", _wraps);
}

void Label::SetText(std::string_view text) {
    if (_text != text) {
        _text = text;
        _layoutWidth.reset();
    }
}

void Label::Draw(DrawList& list, const WidgetFrame& frame) {
    // With wrapping off, a width of zero would shrink the font size to zero, by which `room` is
    // divided.
    if (frame.Size.x <= 0) {
        return;
    }
    // An empty `_layoutWidth` differs from every number, so the first draw and a changed text both
    // lead to a layout.
    if (_layoutWidth != frame.Size.x) {
        LayOut(frame.Size.x);
    }

    const Affine emsToScreen = frame.ToScreen * Affine::Scaling(Vec2(_shownSize));
    const Vec2 room = frame.Size / _shownSize;
    const float lineStep = Global<FontMetrics>().LineHeight() * _lineSpacing;
    const float firstBaseline = FirstBaseline(room.y, lineStep);
    for (const TextLayout::Run& run : _layout.Runs) {
        // The free room is shared out by the alignment: a line of 6 ems in a room of 10 starts at
        // 2 for a fraction of 0.5.
        const Vec2 pen{(room.x - _layout.LineWidths[run.Line]) * FractionsOf(_alignment).x + run.X,
                       firstBaseline - static_cast<float>(run.Line) * lineStep};
        const Affine placement = emsToScreen * Affine::Translation(pen);
        // A run with its own ink still takes the label's alpha, so it fades with the rest.
        const Color ink = run.Style.Ink ? *run.Style.Ink * Colors::White.WithAlpha(GetColor().A) : GetColor();
        const std::string_view letters = std::string_view(_parsed.Letters).substr(run.Begin, run.End - run.Begin);

        list.Add(Draw::Text{letters, placement, ink * frame.Tint, run.Style.IsBold});
        if (run.Style.IsUnderlined) {
            const Rect line{{0, UnderlineBottom}, {run.Width, UnderlineTop}};
            list.Add(Draw::Quad{placement * Affine::Onto(line), ink * frame.Tint});
        }
    }
}

void Label::LayOut(float width) {
    _parsed = ParseRichText(_text);
    _layout = LayOutText(_parsed, _wraps ? width / _fontSize : std::numeric_limits<float>::infinity());
    // Only ever shrinks. A widest line of 20 ems at size 32 needs 640; in a width of 320 it is
    // shown at 16.
    _shownSize = !_wraps && WidestLine() * _fontSize > width ? width / WidestLine() : _fontSize;
    _layoutWidth = width;
}

float Label::WidestLine() const {
    // `std::ranges::max` must not be given an empty range.
    return _layout.LineWidths.empty() ? 0 : std::ranges::max(_layout.LineWidths);
}

float Label::FirstBaseline(float height, float lineStep) const {
    const FontMetrics& font = Global<FontMetrics>();
    const float furtherLines = (static_cast<float>(_layout.LineWidths.size()) - 1) * lineStep;
    const float place = FractionsOf(_alignment).y;
    if (place == 1) {
        return height - font.Ascent();
    }
    return place == 0 ? font.Descent() + furtherLines : (height + furtherLines - font.CapHeight()) / 2;
}

} // namespace Engine
