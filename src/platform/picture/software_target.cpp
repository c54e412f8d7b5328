/*
 * Paints on the processor, straight into the pixels of a surface. ForEachSpan cuts a placement
 * into one run of pixels per row, within the clip, and Fill and Copy say what happens to each run.
 * Copy works in batches, which go through Sample first unless bitmap and screen pixels coincide,
 * and then through Blend. Colours are premultiplied by their alpha throughout.
 */
#include "platform/picture/software_target.hpp"

#include "platform/picture/surface.hpp"

#include <SDL_surface.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform {

using namespace Engine;

namespace {

constexpr Pixel OpaqueWhite = 0xFFFFFFFF;
/// Every other channel, which leaves room to multiply two at once.
constexpr Pixel EvenChannels = 0x00FF00FF;
/// Pixels that are filtered, tested and blended together.
constexpr int BatchSize = 64;

/// `weight` runs from 0 (all `from`) to 256 (all `to`).
Pixel Mix(Pixel from, Pixel to, Pixel weight) {
    // The weights add up to 256, so a channel reaches at most 255 * 256 = 65280 and never carries
    // into its neighbour 16 bits up.
    const Pixel even = (from & EvenChannels) * (256 - weight) + (to & EvenChannels) * weight;
    const Pixel odd = (from >> 8 & EvenChannels) * (256 - weight) + (to >> 8 & EvenChannels) * weight;
    return (even >> 8 & EvenChannels) | (odd & ~EvenChannels);
}

Pixel Over(Pixel top, Pixel bottom) {
    // The top is added whole, being premultiplied. With alpha 128, white over white gives 128 +
    // 127 = 255; with alpha 255 nothing of the bottom is left.
    return top + Mix(bottom, 0, top >> 24);
}

Pixel Tinted(Pixel pixel, Pixel tint) {
    const auto channel = [=](int shift) {
        // The added 1 lets a tint of 255 keep the channel as it is: 255 * 256 >> 8 is 255.
        const auto product = static_cast<std::uint16_t>((pixel >> shift & 0xFF) * ((tint >> shift & 0xFF) + 1));
        return static_cast<Pixel>(product >> 8) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

/// Has no branch inside its loops, so that the compiler handles several pixels at once.
void Blend(const Pixel* from, Pixel* to, int count, Pixel tint) {
    Pixel any = 0;
    Pixel all = OpaqueWhite;
    for (int i = 0; i < count; ++i) {
        any |= from[i];
        all &= from[i];
    }
    if (any == 0) {
        return;
    }
    // `any` equals `all` only when the pixels are all the same; if the tint is opaque too, nothing
    // below shows through.
    if (any == all && (all & tint) >> 24 == 0xFF) {
        std::fill_n(to, count, Tinted(all, tint));
    } else if (tint == OpaqueWhite) {
        std::transform(from, from + count, to, to, [](Pixel top, Pixel bottom) { return Over(top, bottom); });
    } else {
        std::transform(from, from + count, to, to,
                       [tint](Pixel top, Pixel bottom) { return Over(Tinted(top, tint), bottom); });
    }
}

/// Filters `count` pixels along a line of the bitmap; (0, 0) is the centre of its first pixel.
void Sample(const Bitmap& bitmap, Vec2 start, Vec2 step, Pixel* to, int count) {
    // Fixed point with 16 bits of fraction, counted from the margin so that nothing is negative.
    constexpr float One = 65536;
    // Keeps the right and upper neighbours within the margin: at width 4 the index stops at 4, and
    // its neighbour 5 is the last margin column.
    const Vec2 limit = Vec2(bitmap.Size() + 1) * One - 256.0F;
    const auto fixed = [&](Vec2 at) { return Vec2Int(glm::clamp((at + 1.0F) * One, Vec2(0), limit)); };
    Vec2Int at = fixed(start);
    // Divides the way between two clamped ends, rounding towards zero, so that no step runs past
    // the limit. One pixel alone must not divide by 0.
    const Vec2Int advance = (fixed(start + step * static_cast<float>(count - 1)) - at) / std::max(count - 1, 1);
    const Pixel* corner = bitmap.Row(-1) - 1;
    const std::ptrdiff_t stride = bitmap.Stride();
    for (int i = 0; i < count; ++i, at.x += advance.x, at.y += advance.y) {
        const Pixel* low = corner + (at.y >> 16) * stride + (at.x >> 16);
        const Pixel* high = low + stride;
        if (low[0] == low[1] && low[0] == high[0] && low[0] == high[1]) {
            to[i] = low[0];
        } else {
            // The top 8 bits of the fraction are the weight: 163840 is 2.5, which gives index 2
            // and weight 128.
            const Pixel across = at.x >> 8 & 0xFF;
            to[i] = Mix(Mix(low[0], low[1], across), Mix(high[0], high[1], across), at.y >> 8 & 0xFF);
        }
    }
}

/// Narrows `from`..`to` to the x at which `offset + slope * x` lies between 0 and 1.
void Narrow(float& from, float& to, float offset, float slope) {
    // Offset -1 and slope 0.25 give 4 to 8. A negative slope swaps the two ends, hence the min and
    // max.
    if (slope != 0) {
        from = std::max(from, std::min(-offset / slope, (1 - offset) / slope));
        to = std::min(to, std::max(-offset / slope, (1 - offset) / slope));
    } else if (offset < 0 || offset >= 1) {
        to = from;
    }
}

/// The first pixel whose centre is not before `edge`.
int PixelAfter(float edge) {
    // Serves as first pixel and as exclusive end, so quads that share an edge do not share pixels:
    // 2.5 gives 2, 2.6 gives 3.
    return static_cast<int>(std::ceil(edge - 0.5F));
}

} // namespace

SoftwareTarget::SoftwareTarget(SDL_Surface& surface) : _surface(surface), _clip{{0, 0}, {surface.w, surface.h}} {}

void SoftwareTarget::SetClip(const Rect& area) {
    const Vec2 size(_surface.w, _surface.h);
    // ForEachSpan relies on the clip alone to stay inside the surface's memory.
    _clip = {glm::clamp(area.Min, Vec2(0), size), glm::clamp(area.Max, Vec2(0), size)};
}

template <class Paint>
void SoftwareTarget::ForEachSpan(const Affine& placement, Paint paint) {
    const Rect bounds = placement.Bounds();
    // Written as a negation so that a determinant that is not a number is turned away too, before
    // the inverse is taken.
    if (!(std::abs(placement.Determinant()) > 1e-6F) || !bounds.Intersects(_clip)) {
        return;
    }
    const Affine toSquare = placement.Inverse();
    const int top = PixelAfter(std::min(bounds.Max.y, _clip.Max.y));
    for (int y = PixelAfter(std::max(bounds.Min.y, _clip.Min.y)); y < top; ++y) {
        const Vec2 atLeft = toSquare * Vec2(0, y + 0.5F);
        float from = _clip.Min.x;
        float to = _clip.Max.x;
        Narrow(from, to, atLeft.x, toSquare.X.x);
        Narrow(from, to, atLeft.y, toSquare.X.y);
        // A sliver between two pixel centres still passes, with a count of 0, which Fill and Copy
        // both take.
        if (from < to) {
            const int x = PixelAfter(from);
            paint(RowOf(_surface, y) + x, PixelAfter(to) - x, Vec2(x, y) + 0.5F);
        }
    }
}

void SoftwareTarget::Fill(const Affine& placement, Pixel color) {
    ForEachSpan(placement, [color](Pixel* span, int count, Vec2) {
        if (color >> 24 == 0xFF) {
            std::fill_n(span, count, color);
        } else {
            std::transform(span, span + count, span, [color](Pixel bottom) { return Over(color, bottom); });
        }
    });
}

void SoftwareTarget::Copy(const Bitmap& bitmap, const Rect& part, const Affine& placement, Pixel tint) {
    // Holds for an unturned, unscaled copy at a whole offset, where each centre meets a bitmap
    // pixel and filtering would change nothing.
    const bool isPixelForPixel = placement == Affine::Onto({placement.Origin, placement.Origin + part.Size()}) &&
                                 glm::fract(placement.Origin - part.Min) == Vec2(0);
    // Read from the right: screen to unit square, to `part`, then half a pixel back, since Sample
    // counts from the centre of the first pixel.
    const Affine toBitmap = Affine::Translation(Vec2(-0.5F)) * Affine::Onto(part) * placement.Inverse();
    std::array<Pixel, BatchSize> filtered{};
    ForEachSpan(placement, [&](Pixel* span, int count, Vec2 first) {
        const Vec2 start = toBitmap * first;
        const Vec2Int whole(glm::floor(start + 0.5F));
        for (int done = 0; done < count; done += BatchSize) {
            const int size = std::min(BatchSize, count - done);
            if (isPixelForPixel) {
                Blend(bitmap.Row(whole.y) + whole.x + done, span + done, size, tint);
            } else {
                // Each batch starts from the exact position, so the rounding of Sample's steps
                // cannot build up beyond 64 pixels.
                Sample(bitmap, start + toBitmap.X * static_cast<float>(done), toBitmap.X, filtered.data(), size);
                Blend(filtered.data(), span + done, size, tint);
            }
        }
    });
}

} // namespace Platform
