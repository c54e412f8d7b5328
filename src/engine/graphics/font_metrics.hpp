#pragma once

#include <algorithm>
#include <string_view>

namespace Engine {

/// Measures the one font, for laying out text: `Global<FontMetrics>()`. Lengths are in ems, so they are multiplied by
/// the font size. Bold text is drawn heavier but takes the same room.
///
/// The platform provides the real font. This base stands in where nothing is drawn, with letters of equal width.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// How far a UTF-8 text without line breaks moves the pen, blanks and kerning included. Not for every frame.
    virtual float Width(std::string_view text) const {
        const auto startsLetter = [](char byte) { return (byte & 0xC0) != 0x80; };
        return 0.5F * static_cast<float>(std::count_if(text.begin(), text.end(), startsLetter));
    }

    /// From the baseline up to the top of a line.
    virtual float Ascent() const { return 1; }
    /// From the baseline down to the bottom of a line; positive.
    virtual float Descent() const { return 0.25F; }
    /// The height of a capital letter, which is what the eye centres.
    virtual float CapHeight() const { return 0.73F; }

    float LineHeight() const { return Ascent() + Descent(); }
};

} // namespace Engine
