#pragma once

#include "engine/graphics/affine.hpp"
#include "platform/picture/bitmap.hpp"

namespace Platform {

/// The two strokes that every picture is made of. Positions are pixels from the bottom left. A `placement` lays the
/// unit square onto the target, and covers the pixels whose centres lie inside it.
class IPaintTarget {
public:
    virtual ~IPaintTarget() = default;

    /// `area` is in whole pixels.
    virtual void SetClip(const Engine::Rect& area) = 0;
    virtual void Fill(const Engine::Affine& placement, Pixel color) = 0;
    /// Stretches `part` of the bitmap, in its pixels, over the placement, filtered linearly.
    virtual void Copy(const Bitmap& bitmap, const Engine::Rect& part, const Engine::Affine& placement, Pixel tint) = 0;
};

} // namespace Platform
