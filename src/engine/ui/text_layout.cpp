/*
 * Breaks text greedily into lines and each line into runs of one style. LayOutText walks the
 * letters paragraph by paragraph, asks FirstLineLength how much fits and hands that piece to
 * AddLine, which measures it style by style. Positions are byte offsets into the whole text, and a
 * line that is too wide is cut between UTF-8 letters.
 */
#include "engine/ui/text_layout.hpp"

#include "engine/core/globals.hpp"
#include "engine/graphics/font_metrics.hpp"

#include <algorithm>

namespace Engine {
namespace {

float WidthOf(std::string_view letters) {
    return Global<FontMetrics>().Width(letters);
}

/// Where the UTF-8 letter after the one at `index` begins.
std::size_t NextLetter(std::string_view letters, std::size_t index) {
    do {
        ++index;
    } while (index < letters.size() && (letters[index] & 0xC0) == 0x80);
    return index;
}

/// How many bytes of a paragraph go on its first line; at least one letter.
std::size_t FirstLineLength(std::string_view paragraph, float maxWidth) {
    const auto fits = [&](std::size_t length) { return WidthOf(paragraph.substr(0, length)) <= maxWidth; };
    if (paragraph.empty() || fits(paragraph.size())) {
        return paragraph.size();
    }
    std::size_t length = NextLetter(paragraph, 0);
    while (length < paragraph.size() && fits(NextLetter(paragraph, length))) {
        length = NextLetter(paragraph, length);
    }
    // A blank right after what fits counts too, as the search starts at `length`.
    const std::size_t blank = paragraph.rfind(' ', length);
    // For "hello world" with room for 7 letters, the blank is at 5 and the word ends at 4, so the
    // line takes 5 bytes. With no word before a blank, it is cut at `length`.
    const std::size_t wordEnd = blank == std::string_view::npos ? blank : paragraph.find_last_not_of(' ', blank);
    return wordEnd == std::string_view::npos ? length : wordEnd + 1;
}

void AddLine(TextLayout& layout, const RichText& text, std::size_t begin, std::size_t end) {
    float x = 0;
    for (const RichText::Span& span : text.Spans) {
        // Spans that ended before `begin` yield nothing. A line from 3 to 9 over spans ending at 5
        // and 12 becomes 3 to 5 and 5 to 9.
        if (const std::size_t runEnd = std::min(span.End, end); runEnd > begin) {
            const float width = WidthOf(std::string_view(text.Letters).substr(begin, runEnd - begin));
            layout.Runs.push_back({begin, runEnd, span.Style, layout.LineWidths.size(), x, width});
            x += width;
            begin = runEnd;
        }
    }
    layout.LineWidths.push_back(x);
}

} // namespace

TextLayout LayOutText(const RichText& text, float maxWidth) {
    const std::string_view letters = text.Letters;
    TextLayout layout;
    for (std::size_t begin = 0; begin < letters.size();) {
        const std::size_t paragraphEnd = std::min(letters.find('\n', begin), letters.size());
        const std::size_t end = begin + FirstLineLength(letters.substr(begin, paragraphEnd - begin), maxWidth);
        AddLine(layout, text, begin, end);

        const std::size_t next = letters.find_first_not_of(' ', end);
        // Blanks at a break are dropped. A paragraph that is used up moves on past its line feed,
        // so an empty one still gives a line, but a trailing line feed adds none.
        begin = next < paragraphEnd ? next : paragraphEnd + 1;
    }
    return layout;
}

} // namespace Engine
