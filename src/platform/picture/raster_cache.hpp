#pragma once

#include "engine/graphics/sprite.hpp"
#include "platform/picture/bitmap.hpp"
#include "platform/picture/sdl_handle.hpp"

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

namespace Platform {

/// A sprite or a text at one size.
struct Raster {
    Bitmap Pixels;
    /// Of a text: pixels to the em, and the height of the baseline.
    float Em = 0;
    int Baseline = 0;
    /// It was made for the very size that has been asked for, and is not a stand-in.
    bool IsExact = false;
};

/// Throws `std::runtime_error` when the document cannot be drawn.
SdlHandle<SDL_Surface> Rasterise(const Engine::Sprite& sprite, Engine::Vec2Int size);

/// Makes sprites, and texts in this run's `Font`, into pixels at the size at which they appear, and keeps them within a
/// budget.
///
/// While something grows or shrinks, a raster of about the right size stands in; the exact one is made once a size has
/// been asked for in a few frames in a row. A result is good until the next call.
class RasterCache {
public:
    /// With `settleFrames` 0 there are no stand-ins.
    explicit RasterCache(int settleFrames) : _settleFrames(settleFrames) {}

    /// Drops the rasters of sprites that are gone, and the least recently used beyond what such a screen needs.
    void BeginFrame(Engine::Vec2Int screenSize);

    const Raster& OfSprite(const Engine::Sprite& sprite, Engine::Vec2Int size);
    const Raster& OfText(std::string_view text, float pixelsPerEm, bool isBold);

    std::size_t Bytes() const { return _bytes; }
    std::size_t RastersMade() const { return _rastersMade; }

private:
    /// A size that has been asked for.
    struct Entry {
        Engine::Vec2Int Size;
        std::int64_t FirstFrame = 0;
        std::int64_t LastFrame = 0;
        std::optional<Raster> Made;
    };
    using Sizes = std::vector<Entry>;

    template <class Make>
    Raster& Find(Sizes& sizes, Engine::Vec2Int size, Make make);
    /// Drops the rasters last used before `frame`, and gives the last use of the oldest that is left.
    std::int64_t DropOlderThan(std::int64_t frame);

    int _settleFrames;
    std::unordered_map<Engine::Identity, Sizes> _sprites;
    /// Plain, then bold.
    std::array<std::map<std::string, Sizes, std::less<>>, 2> _texts;
    std::int64_t _frame = 0;
    float _mostPixels = 0;
    std::size_t _bytes = 0;
    std::size_t _rastersMade = 0;
};

} // namespace Platform
