#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace Platform {

/// 0xAARRGGBB, with the colours already multiplied by the opacity, so that filtering leaves no dark fringe.
using Pixel = std::uint32_t;

Pixel ToPixel(Engine::Color color);

/// A picture in pixels, bottom row first, inside a clear margin of one pixel that smooths its edges when it is turned.
class Bitmap {
public:
    /// A clear picture.
    explicit Bitmap(Engine::Vec2Int size);
    /// A copy of `surface`, which has 32 bits to a pixel.
    explicit Bitmap(const SDL_Surface& surface);

    Engine::Vec2Int Size() const { return _size; }
    /// Pixels from one row to the next.
    std::ptrdiff_t Stride() const { return _size.x + 2; }
    std::size_t Bytes() const { return _pixels.size() * sizeof(Pixel); }

    /// The margin is at -1 and at the size, for rows and columns alike.
    Pixel* Row(int y) { return &_pixels[(y + 1) * Stride() + 1]; }
    const Pixel* Row(int y) const { return &_pixels[(y + 1) * Stride() + 1]; }

    /// Its copy on the graphics card, once it has been drawn there.
    mutable std::shared_ptr<SDL_Texture> Texture;

private:
    Engine::Vec2Int _size;
    std::vector<Pixel> _pixels;
};

} // namespace Platform
