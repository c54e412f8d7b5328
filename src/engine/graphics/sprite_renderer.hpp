#pragma once

#include "engine/graphics/i_animated_picture.hpp"
#include "engine/graphics/renderer.hpp"

#include <optional>

namespace Engine {

class SpriteMask;

/// Shows a sprite, or a plain rectangle when it is `solid` and has none, centred on its object.
class SpriteRenderer final : public Renderer, public IAnimatedPicture {
public:
    void Describe(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    /// In its object's own units: as authored, else that of its sprite, else 1 x 1.
    Vec2 Size() const { return SizeWith(_sprite.get()); }

    /// The upright rectangle around it in the world, whatever an animation does to it.
    Rect Bounds() const;

    void ShowFrame(const AnimationFrame& frame) override;
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    Vec2 SizeWith(const Sprite* sprite) const;

    Asset<Sprite> _sprite;
    std::optional<Vec2> _size;
    Vec2 _offset{0, 0};
    bool _isSolid = false;
    /// Its sprite is repeated over its size rather than stretched.
    bool _isTiled = false;
    bool _isBent = false;
    Ref<SpriteMask> _mask;
    AnimationFrame _frame;
};

} // namespace Engine
