/*
 * Draws filled shapes and bitmaps through an SDL renderer, turning coordinates that grow upwards
 * into SDL's, which grow downwards. `Fill` and `Copy` both end in `Draw`, which sends the corners
 * of a unit square through one transform to the screen and through another to the texture. The
 * clip area stays in force for later draws until it is set again.
 */
#include "platform/picture/gpu_target.hpp"

#include "platform/picture/sdl_handle.hpp"

#include <SDL_render.h>

#include <array>

namespace Platform {

using namespace Engine;

namespace {

// The colours already contain their opacity, so the source factor is one; multiplying by alpha
// again would darken soft edges.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

GpuTarget::GpuTarget(SDL_Renderer& renderer) : _renderer(renderer) {
    SDL_GetRendererOutputSize(&_renderer, nullptr, &_height);
    // This mode applies to fills, which have no texture; each texture carries its own.
    SDL_SetRenderDrawBlendMode(&_renderer, PremultipliedBlend());
}

void GpuTarget::SetClip(const Rect& area) {
    // With a height of 600, an area from y 100 to 250 starts at 350 in SDL's terms and is 150
    // high.
    const SDL_Rect rect{static_cast<int>(area.Min.x), _height - static_cast<int>(area.Max.y),
                        static_cast<int>(area.Size().x), static_cast<int>(area.Size().y)};
    _isClippedAway = SDL_RectEmpty(&rect);
    SDL_RenderSetClipRect(&_renderer, &rect);
}

void GpuTarget::Fill(const Affine& placement, Pixel color) {
    Draw(nullptr, {}, placement, color);
}

void GpuTarget::Copy(const Bitmap& bitmap, const Rect& part, const Affine& placement, Pixel tint) {
    // Texture coordinates include the margin: the full width of a 62 pixel bitmap runs from 1/64
    // to 63/64.
    const Vec2 withMargin = Vec2(bitmap.Size() + 2);
    Draw(TextureOf(bitmap), Affine::Onto({(part.Min + 1.0F) / withMargin, (part.Max + 1.0F) / withMargin}), placement,
         tint);
}

SDL_Texture* GpuTarget::TextureOf(const Bitmap& bitmap) {
    // The pixels are uploaded only when there is no texture yet, so later changes to them do not
    // show while the bitmap keeps it.
    if (!bitmap.Texture) {
        const Vec2Int size = bitmap.Size() + 2;
        bitmap.Texture =
            Own(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                SDL_DestroyTexture, "Cannot make a texture");
        // `Row(-1) - 1` is the first pixel of the margin, where the storage begins.
        SDL_UpdateTexture(bitmap.Texture.get(), nullptr, bitmap.Row(-1) - 1, static_cast<int>(size.x * sizeof(Pixel)));
        SDL_SetTextureBlendMode(bitmap.Texture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(bitmap.Texture.get(), SDL_ScaleModeLinear);
    }
    return bitmap.Texture.get();
}

void GpuTarget::Draw(SDL_Texture* texture, const Affine& source, const Affine& placement, Pixel color) {
    if (_isClippedAway) {
        return;
    }
    const auto byte = [color](int shift) { return static_cast<Uint8>(color >> shift); };
    const auto vertex = [&](Vec2 corner) {
        const Vec2 to = placement * corner;
        const Vec2 from = source * corner;
        return SDL_Vertex{
            {to.x, static_cast<float>(_height) - to.y}, {byte(16), byte(8), byte(0), byte(24)}, {from.x, from.y}};
    };
    const std::array vertices{vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1})};
    // Two triangles share the diagonal from corner 0 to corner 2.
    constexpr std::array Triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&_renderer, texture, vertices.data(), vertices.size(), Triangles.data(), Triangles.size());
}

} // namespace Platform
