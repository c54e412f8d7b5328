#pragma once

#include "platform/picture/i_paint_target.hpp"

namespace Platform {

/// Paints into an XRGB surface in memory. SDL's own software renderer is passed over because it neither filters a
/// turned picture nor blends premultiplied colours, and tints slowly.
class SoftwareTarget final : public IPaintTarget {
public:
    explicit SoftwareTarget(SDL_Surface& surface);

    void SetClip(const Engine::Rect& area) override;
    void Fill(const Engine::Affine& placement, Pixel color) override;
    void Copy(const Bitmap& bitmap, const Engine::Rect& part, const Engine::Affine& placement, Pixel tint) override;

private:
    /// Calls `paint(firstPixel, count, centreOfFirstPixel)` for each row that the placement covers.
    template <class Paint>
    void ForEachSpan(const Engine::Affine& placement, Paint paint);

    SDL_Surface& _surface;
    Engine::Rect _clip;
};

} // namespace Platform
