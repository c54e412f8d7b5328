#pragma once

#include "engine/core/ref.hpp"
#include "engine/graphics/affine.hpp"
#include "engine/graphics/sprite.hpp"

namespace Engine {

/// How an animation bends a picture. Lengths are fractions of the picture's size, so that one clip fits a sprite in the
/// world and an image in a popup alike.
struct Pose {
    Vec2 Scale{1, 1};
    Vec2 Offset{0, 0};
    /// Degrees, anticlockwise.
    float Tilt = 0;
    /// What stays in place under scale and tilt, from the bottom left.
    Vec2 Pivot{0.5F, 0};

    /// Stands in for `Affine::Onto(rect)`.
    Affine Onto(const Rect& rect) const {
        const Vec2 pivot = Pivot * rect.Size();
        return Affine::Translation(rect.Min + pivot + Offset * rect.Size()) * Affine::Rotation(Tilt) *
               Affine::Scaling(Scale) * Affine::Onto({-pivot, rect.Size() - pivot});
    }

    bool operator==(const Pose&) const = default;
};

/// What an animation shows at one moment.
struct AnimationFrame {
    /// Shown in place of the picture's own sprite, unless it is missing.
    Ref<const Sprite> Picture;
    Pose Bend;
};

/// A component whose picture an `Animator` on the same object drives. Only the picture changes, never the transform.
class IAnimatedPicture {
public:
    /// Holds until the next call; an empty frame is the picture as it was authored.
    virtual void ShowFrame(const AnimationFrame& frame) = 0;

protected:
    ~IAnimatedPicture() = default;
};

} // namespace Engine
