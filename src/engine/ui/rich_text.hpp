#pragma once

#include "engine/core/color.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextStyle {
    /// In place of the label's own colour.
    std::optional<Color> Ink;
    bool IsBold = false;
    bool IsUnderlined = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text with its tags taken out.
struct RichText {
    /// A style, which holds from the end of the span before it up to the byte `End`.
    struct Span {
        std::size_t End = 0;
        TextStyle Style;
    };

    std::string Letters;
    std::vector<Span> Spans;
};

/// Reads `<b>`, `<u>` and `<color=#RRGGBB>`, which nest and may be left open. Anything else in angle brackets is text.
RichText ParseRichText(std::string_view markup);

} // namespace Engine
