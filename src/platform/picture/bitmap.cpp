/*
 * Makes premultiplied pixels from engine colours and from 32-bit SDL surfaces.
 */
#include "platform/picture/bitmap.hpp"

#include "platform/picture/surface.hpp"

#include <SDL_surface.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Platform {

Pixel ToPixel(Engine::Color color) {
    const float alpha = std::clamp(color.A, 0.0F, 1.0F);
    const auto byte = [alpha](float channel) {
        // Red at opacity 0.5 gives 127.5, rounded to 128, for both alpha and red: 0x80800000.
        return static_cast<Pixel>(std::lround(std::clamp(channel, 0.0F, 1.0F) * alpha * 255));
    };
    return byte(1) << 24 | byte(color.R) << 16 | byte(color.G) << 8 | byte(color.B);
}

// Two extra rows and columns hold the margin, so a 10 by 4 picture takes 12 * 6 = 72 pixels, all
// zero at first.
Bitmap::Bitmap(Engine::Vec2Int size) : _size(size), _pixels(Stride() * (size.y + 2)) {}

Bitmap::Bitmap(const SDL_Surface& surface) : Bitmap(Engine::Vec2Int(surface.w, surface.h)) {
    const SDL_PixelFormat& format = *surface.format;
    assert(format.BytesPerPixel == sizeof(Pixel));
    for (int y = 0; y < surface.h; ++y) {
        const Pixel* from = RowOf(surface, y);
        std::transform(from, from + surface.w, Row(y), [&format](Pixel pixel) {
            const Pixel alpha = pixel >> format.Ashift & 0xFF;
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain
            // division would give 100.
            const auto channel = [=](int shift) { return ((pixel >> shift & 0xFF) * alpha + 127) / 255; };
            return alpha << 24 | channel(format.Rshift) << 16 | channel(format.Gshift) << 8 | channel(format.Bshift);
        });
    }
}

} // namespace Platform
