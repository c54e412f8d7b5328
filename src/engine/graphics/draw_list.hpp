#pragma once

#include "engine/core/color.hpp"
#include "engine/graphics/affine.hpp"

#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class Sprite;

/// What a painter is asked to do. A `Placement` lays the unit square onto the screen (pixels from the bottom left):
/// `toScreen * Affine::Onto(rect)`. A `Tint` multiplies the picture's colours.
namespace Draw {

/// A plain rectangle. Those that share an edge show no seam.
struct Quad {
    Affine Placement;
    Color Tint;
};

/// A sprite, stretched over its placement.
struct Picture {
    const Sprite* Source = nullptr;
    Affine Placement;
    Color Tint;
};

/// A sprite, repeated from the bottom left; the last column and row are cut off.
struct Tiles {
    const Sprite* Source = nullptr;
    Affine Placement;
    Color Tint;
    /// How often the sprite fits across and up.
    Vec2 Repeats{1, 1};
};

/// A sprite whose corners keep their shape while its sides and middle stretch. Corners that do not fit shrink.
struct NineSlice {
    const Sprite* Source = nullptr;
    Affine Placement;
    Color Tint;
    /// The width of the left and right margins and the height of the top and bottom ones, in SVG pixels.
    Vec2 Border;
    /// Screen pixels to one SVG pixel of a corner.
    float CornerScale = 1;
};

/// UTF-8 text of one line and one style. An underline is a `Quad`.
struct Text {
    /// Not copied: it must stay as it is until the list has been painted.
    std::string_view Letters;
    /// Takes ems, from the start of the baseline, to the screen: `toScreen * Translation(pen) * Scaling(fontSize)`.
    Affine Placement;
    Color Tint;
    bool IsBold = false;
};

/// Fills an upright area but for a round hole, which is clear out to `InnerRadius` and fades in up to `Radius`.
struct Spotlight {
    Rect Area;
    Color Tint;
    Vec2 Center;
    float InnerRadius = 0;
    float Radius = 0;
};

/// What follows shows only inside this area.
struct Clip {
    Rect Area;
};

using Command = std::variant<Quad, Picture, Tiles, NineSlice, Text, Spotlight, Clip>;

} // namespace Draw

/// One frame's picture, from back to front, over black. It points to sprites and texts that it does not own, so it is
/// painted before the next frame runs. Filling it again reuses its memory.
class DrawList {
public:
    /// Empties the list for a screen of this many pixels.
    void Reset(Vec2Int screenSize);

    /// What is fully transparent or wholly clipped away is left out.
    template <class Command>
    void Add(const Command& command) {
        if (command.Tint.A > 0 && BoundsOf(command).Intersects(_clips.back())) {
            _commands.emplace_back(command);
        }
    }

    /// Until the matching `PopClip`, draws only where `area` and the clips around it overlap.
    void PushClip(const Rect& area);
    void PopClip();

    Vec2Int ScreenSize() const { return _screenSize; }
    std::span<const Draw::Command> Commands() const { return _commands; }

private:
    static Rect BoundsOf(const auto& command) { return command.Placement.Bounds(); }
    static Rect BoundsOf(const Draw::Spotlight& spotlight) { return spotlight.Area; }
    static Rect BoundsOf(const Draw::Text& text);

    Vec2Int _screenSize;
    std::vector<Draw::Command> _commands;
    std::vector<Rect> _clips{Rect{}};
};

} // namespace Engine
