/*
 * Parses marked-up text, breaks it into lines of a given width and compares the resulting runs
 * with a short notation. `Describe` turns the runs into that notation, so each case is a single
 * row of input, width and expected string.
 */
#include "engine/ui/text_layout.hpp"

#include "engine/core/globals.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// The runs, with "|" between lines and each style's initials in brackets after its run.
std::string Describe(std::string_view markup, int lettersInALine) {
    // Kept alive for the whole call, since the layout below runs within it.
    const Globals globals;
    const RichText text = ParseRichText(markup);
    std::string described;
    std::size_t line = 0;
    // The width allows 0.5 for each letter, so 7 letters make 3.5.
    for (const TextLayout::Run& run : LayOutText(text, 0.5F * static_cast<float>(lettersInALine)).Runs) {
        described.append(run.Line - std::exchange(line, run.Line), '|');
        described += text.Letters.substr(run.Begin, run.End - run.Begin);
        std::string style = run.Style.IsBold ? "b" : "";
        style += run.Style.IsUnderlined ? "u" : "";
        // Only two inks occur in the cases: full red is "r", and any other counts as "g".
        style += run.Style.Ink ? (run.Style.Ink->R == 1 ? "r" : "g") : "";
        described += style.empty() ? "" : "(" + style + ")";
    }
    return described;
}

TEST(TextLayoutTest, ReadsTagsAndBreaksLines) {
    struct Case {
        std::string_view Markup;
        int LettersInALine;
        std::string_view Expected;
    };
    for (const Case& test : {
             // Spaces at a break vanish, and a word too long for a line is cut. The width counts
             // letters, not bytes, and even at width 0 each line takes one letter. Closing a
             // colour returns to the one around it, so "c" is red again and still underlined.
             // Stray closing tags are dropped, while unknown or malformed ones stay as text.
             Case{"", 5, ""},
             Case{"one two three", 7, "one two|three"},
             Case{"one   two", 4, "one|two"},
             Case{"a\n\nb", 5, "a||b"},
             Case{"abcdefg h", 3, "abc|def|g h"},
             Case{"đượcđược", 4, "được|được"},
             Case{"ab", 0, "a|b"},
             Case{"<b>one two</b>!", 4, "one(b)|two(b)!"},
             Case{"<color=#FF0000>a<color=#00FF00><u>b</color>c", 9, "a(r)b(ug)c(ur)"},
             Case{"</b></color>a<b>b", 9, "ab(b)"},
             Case{"1 < 2 <i> <color=x> <b>y</b> <", 99, "1 < 2 <i> <color=x> y(b) <"},
         }) {
        EXPECT_EQ(Describe(test.Markup, test.LettersInALine), test.Expected) << test.Markup;
    }
}

} // namespace
} // namespace Engine
