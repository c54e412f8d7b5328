#include "platform/picture/raster_cache.hpp"

#include "engine/core/globals.hpp"
#include "engine/core/log.hpp"
#include "platform/picture/font.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace Platform {

using namespace Engine;

namespace {

/// What every graphics card takes as a texture, less the margin.
constexpr float LongestSide = 8190;
/// The cache holds this many screens' worth of pixels, and one raster at most half of them.
constexpr float ScreensKept = 3;
constexpr float SmallestScreen = 1280 * 720;
/// A stand-in any smaller would look blurred, and any larger would lose thin lines.
constexpr float LeastStandIn = 0.8F;
constexpr float MostStandIn = 1.8F;

/// The factor, at most 1, that brings a picture within the limits of a raster.
float ShrinkToFit(Vec2 size, float mostPixels) {
    // On a 1280 by 720 screen `mostPixels` is 1382400, so a sprite of 2000 by 2000 gets about
    // 0.588 and is made at 1175 by 1175.
    return std::min({1.0F, LongestSide / std::max(size.x, size.y), std::sqrt(mostPixels / (size.x * size.y))});
}

} // namespace

SdlHandle<SDL_Surface> Rasterise(const Sprite& sprite, Vec2Int size) {
    const std::string svg = sprite.SvgAt(size);
    const std::string failure = "Cannot draw the sprite " + sprite.Name();
    // The stream reads `svg` in place, so the string must outlive the loading; SDL_TRUE has the
    // loader close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    return Own(IMG_LoadTyped_RW(stream, SDL_TRUE, "SVG"), SDL_FreeSurface, failure);
}

void RasterCache::BeginFrame(Vec2Int screenSize) {
    ++_frame;
    const float pixelsKept = ScreensKept * std::max(SmallestScreen, static_cast<float>(screenSize.x) * screenSize.y);
    _mostPixels = pixelsKept / 2;
    // What the last frame showed stays whatever it costs, or it would be made again in every frame.
    for (std::int64_t oldest = DropOlderThan(0); _bytes > pixelsKept * sizeof(Pixel) && oldest < _frame - 1;) {
        // Drops at least the oldest raster, so each round gets further. In frame 10, with last
        // uses 4, 7 and 9, the cutoffs are 5 and 8; at 9 the loop ends.
        oldest = DropOlderThan(oldest + 1);
    }
}

const Raster& RasterCache::OfSprite(const Sprite& sprite, Vec2Int size) {
    const Vec2Int made = glm::max(Vec2Int(Vec2(size) * ShrinkToFit(size, _mostPixels)), 1);
    Raster& raster = Find(_sprites[sprite.Id()], made, [&] {
        // If Guarded returns after a failed drawing, this empty bitmap counts as made, and is not
        // tried again while its entry lives.
        Raster drawn{Bitmap(Vec2Int(0))};
        Guarded([&] { drawn.Pixels = Bitmap(*Rasterise(sprite, made)); });
        return drawn;
    });
    // Judged against the size asked for, not `made`, so a sprite that had to shrink is never
    // exact.
    raster.IsExact = raster.Pixels.Size() == size;
    return raster;
}

const Raster& RasterCache::OfText(std::string_view text, float pixelsPerEm, bool isBold) {
    auto& texts = _texts[isBold];
    auto found = texts.find(text);
    if (found == texts.end()) {
        found = texts.emplace(text, Sizes()).first;
    }
    // A guess before rendering: half an em for each byte and one more, 1.3 em high.
    const float shrink = ShrinkToFit(Vec2(0.5F * text.size() + 1, 1.3F) * pixelsPerEm, _mostPixels);
    const int steps =
        std::max(Font::StepsPerPixel, static_cast<int>(std::lround(pixelsPerEm * shrink * Font::StepsPerPixel)));
    Raster& raster = Find(found->second, Vec2Int(steps), [&] {
        Font::Line line = Global<Font>().Render(text, steps, isBold);
        return Raster{std::move(line.Letters), static_cast<float>(steps) / Font::StepsPerPixel, line.Baseline};
    });
    // Rounding to steps moves the em by half a step at most; the rest is for float error.
    raster.IsExact = std::abs(raster.Em - pixelsPerEm) * Font::StepsPerPixel < 0.51F;
    return raster;
}

template <class Make>
Raster& RasterCache::Find(Sizes& sizes, Vec2Int size, Make make) {
    auto asked = std::ranges::find(sizes, size, &Entry::Size);
    if (asked == sizes.end()) {
        asked = sizes.insert(asked, {size, _frame});
    }
    asked->LastFrame = _frame;
    if (asked->Made) {
        return *asked->Made;
    }
    // With 6 settle frames, a size first asked for in frame 10 is made in frame 16, if it is asked
    // for in every frame between.
    if (_frame - asked->FirstFrame < _settleFrames) {
        const auto misfit = [size](const Entry& entry) {
            const Vec2 ratio = Vec2(entry.Size) / Vec2(size);
            const bool fits = std::min(ratio.x, ratio.y) >= LeastStandIn && std::max(ratio.x, ratio.y) <= MostStandIn;
            // For 100 by 100, a raster of 90 by 90 beats one of 120 by 120, and 75 by 75 is
            // refused.
            return entry.Made && fits ? glm::distance(ratio, Vec2(1)) : INFINITY;
        };
        if (Entry& nearest = *std::ranges::min_element(sizes, {}, misfit); misfit(nearest) < INFINITY) {
            nearest.LastFrame = _frame;
            return *nearest.Made;
        }
    }
    asked->Made = make();
    ++_rastersMade;
    _bytes += asked->Made->Pixels.Bytes();
    return *asked->Made;
}

std::int64_t RasterCache::DropOlderThan(std::int64_t frame) {
    std::int64_t oldest = _frame;
    _bytes = 0;
    const auto sweep = [&](auto& pictures, auto isAlive) {
        for (auto picture = pictures.begin(); picture != pictures.end();) {
            // A size not yet made goes once a whole frame has passed without it, whatever the
            // cutoff, so its settling starts over.
            std::erase_if(picture->second, [&](const Entry& entry) {
                return !isAlive(picture->first) || entry.LastFrame < (entry.Made ? frame : _frame - 1);
            });
            for (const Entry& entry : picture->second) {
                _bytes += entry.Made ? entry.Made->Pixels.Bytes() : 0;
                oldest = std::min(oldest, entry.LastFrame);
            }
            picture = picture->second.empty() ? pictures.erase(picture) : std::next(picture);
        }
    };
    sweep(_sprites, [](Identity sprite) { return sprite.IsAlive(); });
    for (auto& texts : _texts) {
        sweep(texts, [](const std::string&) { return true; });
    }
    return oldest;
}

} // namespace Platform
