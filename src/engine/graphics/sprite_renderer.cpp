/*
 * Picks what to draw in a fixed order: a sprite, tiled or stretched, then a solid with a live
 * mask, then a plain solid, else nothing. ShowFrame stores an animation's sprite and pose, which
 * affect Draw alone. Bounds uses the authored sprite and so stays steady while an animation plays.
 */
#include "engine/graphics/sprite_renderer.hpp"

#include "engine/content/fields.hpp"
#include "engine/graphics/sprite_mask.hpp"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", _sprite);
    fields("solid", _isSolid);
    fields("size", _size);
    fields("offset", _offset);
    fields("tiled", _isTiled);
    fields("mask", _mask);
    if (_mask && (!_isSolid || _sprite)) {
        fields.Fail("mask", "only a solid rectangle without a sprite can be masked");
    }
    if (_size && (_size->x < 0 || _size->y < 0)) {
        fields.Fail("size", "it cannot be negative; mirror with the object's scale");
    }
}

Rect SpriteRenderer::Bounds() const {
    return (Affine::Flattened(GetTransform().WorldMatrix()) * Affine::Onto(Rect::Around(_offset, Size()))).Bounds();
}

void SpriteRenderer::ShowFrame(const AnimationFrame& frame) {
    _frame = frame;
    _isBent = frame.Bend != Pose();
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen) {
    const Sprite* sprite = _frame.Picture ? _frame.Picture.Get() : _sprite.get();
    // Without an authored size the rectangle follows the sprite that is shown now, so a swapped
    // frame may change it.
    const Rect rect = Rect::Around(_offset, SizeWith(sprite));
    const Affine placement = toScreen * DrawnToWorld() * (_isBent ? _frame.Bend.Onto(rect) : Affine::Onto(rect));
    if (sprite && _isTiled) {
        // A 3 x 1 rectangle with a sprite of 100 x 50 SVG pixels, or 1 x 0.5 units, repeats it 3
        // times across and 2 up.
        list.Add(Draw::Tiles{sprite, placement, GetColor(), rect.Size() / sprite->Size()});
    } else if (sprite) {
        list.Add(Draw::Picture{sprite, placement, GetColor()});
    } else if (_mask && _mask->IsLive()) {
        list.Add(_mask->CutFrom(placement.Bounds(), GetColor(), toScreen));
    } else if (_isSolid) {
        list.Add(Draw::Quad{placement, GetColor()});
    }
}

Vec2 SpriteRenderer::SizeWith(const Sprite* sprite) const {
    if (_size) {
        return *_size;
    }
    return sprite ? sprite->Size() : Vec2(1);
}

} // namespace Engine
