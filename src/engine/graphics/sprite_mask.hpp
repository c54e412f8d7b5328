#pragma once

#include "engine/graphics/draw_list.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// While it is live, cuts a soft circle around its object from the solid `SpriteRenderer` that names it as its `mask`.
class SpriteMask final : public Component {
public:
    void Describe(Fields& fields) override;

    /// An overlay of `color` over `area`, which is in pixels, with this mask's hole in it.
    Draw::Spotlight CutFrom(const Rect& area, Color color, const Affine& toScreen) const;

private:
    /// In its object's own units.
    float _radius = 2;
    /// The outer fraction of the radius over which the overlay fades in.
    float _softness = 0.4F;
};

} // namespace Engine
