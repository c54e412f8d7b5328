#pragma once

#include "engine/ui/alignment.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace Engine {

/// UTF-8 text with the tags of rich_text.hpp. It wraps at its rectangle's width; with wrapping off, it shrinks to fit
/// that width instead. It lets pointers through unless told otherwise.
class Label final : public Graphic {
public:
    Label() : Graphic(false) {}
    void Describe(Fields& fields) override;

    /// As it was given, tags included.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    void Draw(DrawList& list, const WidgetFrame& frame) override;

private:
    void LayOut(float width);
    float WidestLine() const;
    /// The height of the first baseline above the bottom of the rectangle, in ems.
    float FirstBaseline(float height, float lineStep) const;

    std::string _text;
    /// Reference pixels to the em.
    float _fontSize = 32;
    float _lineSpacing = 1;
    Alignment _alignment = Alignment::Center;
    bool _wraps = true;

    RichText _parsed;
    TextLayout _layout;
    /// The font size after shrinking.
    float _shownSize = 0;
    /// The width that the three above were made for; none after the text has changed.
    std::optional<float> _layoutWidth;
};

} // namespace Engine
