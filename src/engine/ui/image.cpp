/*
 * Draws a rectangle as one of four shapes: a plain quad without a sprite, else a nine-slice, tiles
 * or a single picture. `Draw` picks the sprite through `ShownSprite`, fits the rectangle to its
 * shape if asked, and then adds one item to the list.
 */
#include "engine/ui/image.hpp"

#include "engine/content/ranged_fields.hpp"
#include "engine/graphics/draw_list.hpp"

namespace Engine {
namespace {

/// The largest rectangle of that shape in the middle of `area`.
Rect Fitted(Vec2 shape, const Rect& area) {
    // The smaller ratio wins, so that neither side sticks out. A 200 by 100 shape in a 300 by 300
    // area has ratios 1.5 and 3, and becomes 300 by 150.
    const Vec2 fit = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(fit.x, fit.y));
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("pressedSprite", _pressedSprite);
    fields("border", _border);
    ReadPositive(fields, "pixelScale", _pixelScale);
    fields("tiled", _isTiled);
    fields("preserveAspect", _preservesAspect);
}

void Image::Draw(DrawList& list, const WidgetFrame& frame) {
    const Sprite* sprite = ShownSprite(frame);
    const Rect area{Vec2(0), frame.Size};
    const Rect rect = sprite && _preservesAspect ? Fitted(sprite->SvgSize(), area) : area;
    const Affine placement = frame.ToScreen * _animation.Bend.Onto(rect);
    const Color tint = GetColor() * frame.Tint * frame.FaceTint;

    if (!sprite) {
        list.Add(Draw::Quad{placement, tint});
    } else if (_border) {
        // A border goes before tiling when both are set.
        list.Add(Draw::NineSlice{sprite, placement, tint, *_border, frame.Scale() * _pixelScale});
    } else if (_isTiled) {
        // The number of repeats along each axis: a side of 200 with a 50 pixel sprite at scale 2
        // gives 2.
        list.Add(Draw::Tiles{sprite, placement, tint, rect.Size() / (sprite->SvgSize() * _pixelScale)});
    } else {
        list.Add(Draw::Picture{sprite, placement, tint});
    }
}

const Sprite* Image::ShownSprite(const WidgetFrame& frame) const {
    // A picture from the animation replaces both sprites, even during a press.
    if (_animation.Picture) {
        return _animation.Picture.Get();
    }
    return frame.IsPressed && _pressedSprite ? _pressedSprite.get() : _sprite.get();
}

} // namespace Engine
