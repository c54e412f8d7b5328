#pragma once

#include "engine/ui/rich_text.hpp"

namespace Engine {

/// A text broken into lines. Lengths are ems.
struct TextLayout {
    /// Letters of one line and one style: the bytes from `Begin` up to `End`.
    struct Run {
        std::size_t Begin = 0;
        std::size_t End = 0;
        TextStyle Style;
        std::size_t Line = 0;
        /// From the start of its line.
        float X = 0;
        float Width = 0;
    };

    std::vector<Run> Runs;
    std::vector<float> LineWidths;
};

/// Breaks at line feeds, and wherever a line would be wider than `maxWidth`: at a blank, or inside a word that is too
/// long for any line.
TextLayout LayOutText(const RichText& text, float maxWidth);

} // namespace Engine
