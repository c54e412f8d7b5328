#pragma once

#include "engine/content/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/core/tracked.hpp"

#include <string>
#include <string_view>

namespace Engine {

/// An SVG picture, with its pivot at its centre. It holds no pixels: the painter makes them at the size it needs.
class Sprite final : public Named {
public:
    static constexpr std::string_view Extension = ".svg";
    static constexpr float SvgPixelsPerUnit = 100;

    /// Throws a `ContentError` when the file is not an SVG document with a size.
    explicit Sprite(const ContentFile& file);
    /// Throws `std::invalid_argument` when `svg` is not an SVG document with a size.
    Sprite(std::string name, std::string_view svg);

    const std::string& Name() const override { return _name; }

    /// Width and height in the document's own pixels.
    Vec2 SvgSize() const { return _svgSize; }
    /// Width and height in world units.
    Vec2 Size() const { return _svgSize / SvgPixelsPerUnit; }

    /// The document, stretched to fill exactly this many pixels.
    std::string SvgAt(Vec2Int pixels) const;

private:
    std::string _name;
    Vec2 _svgSize;
    /// All that follows the root's width and height.
    std::string _rest;
};

} // namespace Engine
