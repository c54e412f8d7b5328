#pragma once

#include "engine/graphics/draw_list.hpp"
#include "platform/picture/i_paint_target.hpp"
#include "platform/picture/raster_cache.hpp"

namespace Platform {

/// Paints draw lists. What stands upright is snapped to whole pixels, so that it is sharp and shows no seams; what is
/// turned gets smooth edges. All the targets of one painter use the same renderer.
class Painter {
public:
    /// Frames for which a size must hold before it is rasterised anew, when one frame follows another.
    static constexpr int MovingPicture = 6;
    /// For a single picture, in which everything is rasterised at its exact size.
    static constexpr int StillPicture = 0;

    explicit Painter(int settleFrames);

    void Paint(const Engine::DrawList& list, IPaintTarget& target);

private:
    void Paint(const Engine::Draw::Quad& quad);
    void Paint(const Engine::Draw::Picture& picture);
    void Paint(const Engine::Draw::Tiles& tiles);
    void Paint(const Engine::Draw::NineSlice& slices);
    void Paint(const Engine::Draw::Text& text);
    void Paint(const Engine::Draw::Spotlight& spotlight);
    void Paint(const Engine::Draw::Clip& clip);

    /// Copies a whole bitmap together with its margin.
    void CopySmoothly(const Bitmap& bitmap, const Engine::Affine& placement, Pixel tint);
    const Bitmap& HoleWith(float clearFraction);

    RasterCache _rasters;
    /// One white pixel, whose fade into its margin is the edge of a turned quad.
    Bitmap _dot;
    std::map<int, Bitmap> _holes;
    IPaintTarget* _target = nullptr;
    Engine::Rect _clip;
};

} // namespace Platform
