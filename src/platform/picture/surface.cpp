/*
 * Allocates 32-bit surfaces and finds their rows.
 */
#include "platform/picture/surface.hpp"

#include <SDL_surface.h>

namespace Platform {

SdlHandle<SDL_Surface> MakeSurface(Engine::Vec2Int size, std::string_view failure) {
    return Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface,
               failure);
}

Pixel* RowOf(const SDL_Surface& surface, int y) {
    // With h = 4, row 0 is the fourth stored row. The pitch is in bytes, so it is divided before
    // stepping in pixels.
    return static_cast<Pixel*>(surface.pixels) + (surface.h - 1 - y) * (surface.pitch / sizeof(Pixel));
}

} // namespace Platform
