/*
 * Splits marked-up text into plain letters and the style spans that cover them. `ParseRichText`
 * goes through the bytes once and offers what stands in angle brackets to `OpenTags`, which tracks
 * the open tags and gives the current style. Brackets that it rejects are copied as text.
 */
#include "engine/ui/rich_text.hpp"

#include <algorithm>

namespace Engine {
namespace {

/// The tags that are open.
class OpenTags {
public:
    TextStyle Style() const {
        // The innermost open colour wins.
        return {_inks.empty() ? std::nullopt : std::optional(_inks.back()), _bolds > 0, _underlines > 0};
    }

    /// False when what stood between the angle brackets is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        if (tag == "b" || tag == "/b") {
            Count(_bolds, tag);
        } else if (tag == "u" || tag == "/u") {
            Count(_underlines, tag);
        } else if (tag == "/color") {
            // Drops the last colour; with none open the size stays 0 and does not wrap around.
            _inks.resize(std::max<std::size_t>(_inks.size(), 1) - 1);
        } else if (const auto ink =
                       tag.starts_with(ColorTag) ? ParseColor(tag.substr(ColorTag.size())) : std::nullopt) {
            _inks.push_back(*ink);
        } else {
            return false;
        }
        return true;
    }

private:
    // Stops at 0, so a stray closing tag does not cancel a later opening one.
    static void Count(int& depth, std::string_view tag) { depth = std::max(0, depth + (tag[0] == '/' ? -1 : 1)); }

    std::vector<Color> _inks;
    int _bolds = 0;
    int _underlines = 0;
};

} // namespace

RichText ParseRichText(std::string_view markup) {
    RichText text;
    OpenTags tags;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const std::size_t close = markup[i] == '<' ? markup.find('>', i) : std::string_view::npos;
        // After a rejected `<` only that byte is copied, so in `a<3 <b>x` the `<b>` is still
        // found.
        if (close != std::string_view::npos && tags.Apply(markup.substr(i + 1, close - i - 1))) {
            // The loop's own step then moves past the `>`.
            i = close;
            continue;
        }
        // A span begins with a letter, not with a tag, so tags around nothing leave no empty span.
        if (text.Spans.empty() || text.Spans.back().Style != tags.Style()) {
            text.Spans.push_back({.Style = tags.Style()});
        }
        text.Letters += markup[i];
        text.Spans.back().End = text.Letters.size();
    }
    return text;
}

} // namespace Engine
