#pragma once

#include "platform/picture/bitmap.hpp"
#include "platform/picture/sdl_handle.hpp"

namespace Platform {

/// A black XRGB surface. Throws `std::runtime_error`, beginning with `failure`, when it cannot be made.
SdlHandle<SDL_Surface> MakeSurface(Engine::Vec2Int size, std::string_view failure);

/// A row of a surface with 32 bits to a pixel, counted from the bottom as everywhere else; SDL counts from the top.
Pixel* RowOf(const SDL_Surface& surface, int y);

} // namespace Platform
