/*
 * Scans only the root tag of an SVG document to learn its size, and keeps the rest as text. The
 * constructor takes the attributes apart, settles the size, and writes them back without width and
 * height. SvgAt then only has to put a new width and height in front, so one sprite serves any
 * resolution.
 */
#include "engine/graphics/sprite.hpp"

#include "engine/content/node.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

using Attributes = std::map<std::string_view, std::string_view>;

/// Reads attributes up to the end of the tag, which stays in `text`.
Attributes TakeAttributes(std::string_view& text) {
    Attributes attributes;
    while (true) {
        // At the end of the text the search gives npos, which the minimum turns into removing all
        // that is left; the missing quote below then throws.
        text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
        if (text.starts_with('>') || text.starts_with("/>")) {
            return attributes;
        }
        const std::size_t open = text.find_first_of("\"'");
        // The value ends at the same kind of quote that opened it, so it may hold the other kind,
        // or a '>'.
        const std::size_t close = open == std::string_view::npos ? open : text.find(text[open], open + 1);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("the <svg> tag does not end");
        }
        attributes[text.substr(0, text.find_first_of("= \t\r\n"))] = text.substr(open + 1, close - open - 1);
        text.remove_prefix(close + 1);
    }
}

/// The numbers of a list such as "0 0 64,48" or "64px"; none when it holds anything else.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    for (std::size_t at = 0; (at = text.find_first_not_of(" ,\t\r\n", at)) != std::string_view::npos;) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        // One bad character discards the whole list: "100%" reads 100, fails on '%' and returns
        // nothing, so a relative width counts as no width.
        if (error != std::errc()) {
            return {};
        }
        at = end - text.data();
    }
    return numbers;
}

} // namespace

Sprite::Sprite(const ContentFile& file) try : Sprite(file.Name, file.Read()) {
} catch (const std::invalid_argument& error) {
    throw ContentError(fmt::format("{}: {}", file.Path, error.what()));
}

Sprite::Sprite(std::string name, std::string_view svg) : _name(std::move(name)) {
    constexpr std::string_view Root = "<svg";
    if (svg.find(Root) == std::string_view::npos) {
        throw std::invalid_argument("not an SVG document");
    }
    svg.remove_prefix(svg.find(Root) + Root.size());
    Attributes attributes = TakeAttributes(svg);
    if (!svg.starts_with("/>") && svg.rfind("</svg>") == std::string_view::npos) {
        throw std::invalid_argument("the SVG document is cut short");
    }

    // Looking up a missing key adds it with an empty value. All three are replaced or erased
    // below, so none is written out empty.
    const std::vector<float> viewBox = Numbers(attributes["viewBox"]);
    const std::vector<float> width = Numbers(attributes["width"]);
    const std::vector<float> height = Numbers(attributes["height"]);
    if (width.size() == 1 && height.size() == 1) {
        _svgSize = {width[0], height[0]};
    } else if (viewBox.size() == 4) {
        _svgSize = {viewBox[2], viewBox[3]};
    }
    // Negated so that a NaN, which fails every comparison, is refused too.
    if (!(_svgSize.x > 0 && _svgSize.y > 0)) {
        throw std::invalid_argument("the <svg> tag needs a width and a height in pixels, or a viewBox");
    }

    // The map holds only views, so this string must outlive the loop that writes the attributes.
    const std::string wholeBox = fmt::format("0 0 {} {}", _svgSize.x, _svgSize.y);
    if (viewBox.size() != 4) {
        attributes["viewBox"] = wholeBox;
    }
    // Lets the picture stretch separately in each direction; otherwise it would keep its
    // proportions and leave margins.
    attributes["preserveAspectRatio"] = "none";
    attributes.erase("width");
    attributes.erase("height");
    for (const auto& [key, value] : attributes) {
        // A value with a double quote in it was enclosed in single ones, so it cannot contain
        // those.
        _rest += fmt::format(" {0}={2}{1}{2}", key, value, value.find('"') == std::string_view::npos ? '"' : '\'');
    }
    _rest += svg;
}

std::string Sprite::SvgAt(Vec2Int pixels) const {
    return fmt::format(R"(<svg width="{}" height="{}"{})", pixels.x, pixels.y, _rest);
}

} // namespace Engine
