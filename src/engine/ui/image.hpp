#pragma once

#include "engine/graphics/i_animated_picture.hpp"
#include "engine/ui/graphic.hpp"

#include <optional>

namespace Engine {

/// Fills its rectangle with a tinted sprite (stretched, fitted, nine-sliced or tiled), or with its plain colour when it
/// has no sprite. It takes pointers unless told otherwise.
class Image final : public Graphic, public IAnimatedPicture {
public:
    Image() : Graphic(true) {}
    void Describe(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    void ShowFrame(const AnimationFrame& frame) override { _animation = frame; }
    void Draw(DrawList& list, const WidgetFrame& frame) override;

private:
    const Sprite* ShownSprite(const WidgetFrame& frame) const;

    Asset<Sprite> _sprite;
    /// Shown while the button that it belongs to is pressed.
    Asset<Sprite> _pressedSprite;
    /// Makes it a nine-slice; in SVG pixels.
    std::optional<Vec2> _border;
    /// Reference pixels to one SVG pixel of a corner or a tile.
    float _pixelScale = 1;
    bool _isTiled = false;
    bool _preservesAspect = false;
    AnimationFrame _animation;
};

} // namespace Engine
