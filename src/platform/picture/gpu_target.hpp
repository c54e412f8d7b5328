#pragma once

#include "platform/picture/i_paint_target.hpp"

struct SDL_Renderer;

namespace Platform {

/// Paints through an accelerated renderer, which must outlive every bitmap that it has drawn.
class GpuTarget final : public IPaintTarget {
public:
    explicit GpuTarget(SDL_Renderer& renderer);

    void SetClip(const Engine::Rect& area) override;
    void Fill(const Engine::Affine& placement, Pixel color) override;
    void Copy(const Bitmap& bitmap, const Engine::Rect& part, const Engine::Affine& placement, Pixel tint) override;

private:
    SDL_Texture* TextureOf(const Bitmap& bitmap);
    void Draw(SDL_Texture* texture, const Engine::Affine& source, const Engine::Affine& placement, Pixel color);

    SDL_Renderer& _renderer;
    int _height = 0;
    /// SDL takes an empty clip rectangle for none at all.
    bool _isClippedAway = false;
};

} // namespace Platform
