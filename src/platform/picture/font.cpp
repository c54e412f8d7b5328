/*
 * Opens one typeface twice with SDL_ttf, as a face of fixed size for measuring and another that is
 * resized for each line drawn. Measurements are divided by `MeasuringSize` and so come out in ems,
 * while `Render` returns pixels. Although `Render` is const, it changes the size of the shared
 * drawing face, so calls on one font must not overlap.
 */
#include "platform/picture/font.hpp"

#include "engine/core/globals.hpp"
#include "platform/picture/sdl_handle.hpp"
#include "platform/share_folder.hpp"

#include <SDL_ttf.h>

#include <algorithm>

namespace Platform {
namespace {

/// Pixels to the em at which texts are measured; large, so that rounding does not show.
constexpr int MeasuringSize = 1000;
// At this resolution a point is a pixel. `Render` divides it by 8 to get 9, so size 100 is drawn
// at 100 * 9 / 72 = 12.5 pixels to the em.
constexpr int PointsPerInch = 72;
/// The typeface has no heavier cut, so bold letters are smeared sideways by this many ems.
constexpr float BoldSmear = 0.04F;

struct TtfLibrary {
    TtfLibrary() {
        if (TTF_Init() != 0) {
            ThrowSdlError("Cannot start the font library");
        }
    }
    TtfLibrary(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

SdlHandle<TTF_Font> Open(const std::string& path, int hinting) {
    auto face = Own(TTF_OpenFont(path.c_str(), MeasuringSize), TTF_CloseFont, "Cannot load the font " + path);
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

Bitmap Smeared(const Bitmap& letters, int pixels) {
    Bitmap smeared(letters.Size() + Engine::Vec2Int(pixels, 0));
    for (int y = 0; y < letters.Size().y; ++y) {
        for (int shift = 0; shift <= pixels; ++shift) {
            Pixel* to = smeared.Row(y) + shift;
            // The letters are premultiplied white, with four equal bytes in each pixel, so the
            // larger number is the more opaque pixel. Taking the maximum lets the shifted copies
            // overlap without overflow.
            std::transform(to, to + letters.Size().x, letters.Row(y), to,
                           [](Pixel a, Pixel b) { return std::max(a, b); });
        }
    }
    return smeared;
}

} // namespace

struct Font::Faces {
    explicit Faces(const std::string& path)
        : Measuring(Open(path, TTF_HINTING_NONE)), Drawing(Open(path, TTF_HINTING_LIGHT_SUBPIXEL)) {}

    // Declared before the faces, so the library starts before they are opened and quits after they
    // are closed.
    TtfLibrary Library;
    SdlHandle<TTF_Font> Measuring;
    SdlHandle<TTF_Font> Drawing;
};

Font::Font(const std::string& path) : _faces(std::make_unique<Faces>(path)) {
    TTF_Font* face = _faces->Measuring.get();
    int capTop = 0;
    TTF_GlyphMetrics(face, 'H', nullptr, nullptr, nullptr, &capTop, nullptr);
    _ascent = static_cast<float>(TTF_FontAscent(face)) / MeasuringSize;
    // SDL_ttf gives the descent as a negative number, which is turned positive here.
    _descent = static_cast<float>(-TTF_FontDescent(face)) / MeasuringSize;
    _capHeight = static_cast<float>(capTop) / MeasuringSize;
}

Font::~Font() = default;

float Font::Width(std::string_view text) const {
    int width = 0;
    TTF_SizeUTF8(_faces->Measuring.get(), std::string(text).c_str(), &width, nullptr);
    return static_cast<float>(width) / MeasuringSize;
}

Font::Line Font::Render(std::string_view text, int size, bool isBold) const {
    TTF_Font* face = _faces->Drawing.get();
    // Sizes are whole points, so a fraction of a pixel is had by lowering the resolution.
    TTF_SetFontSizeDPI(face, size, PointsPerInch / StepsPerPixel, PointsPerInch / StepsPerPixel);
    const SdlHandle<SDL_Surface> surface(TTF_RenderUTF8_Blended(face, std::string(text).c_str(), {255, 255, 255, 255}),
                                         SDL_FreeSurface);
    if (!surface) {
        return {Bitmap(Engine::Vec2Int(0))}; // A text of no width.
    }
    // SDL counts the ascent down from the top, so a surface 30 pixels high with an ascent of 23
    // has its baseline 7 above the bottom.
    Line line{Bitmap(*surface), surface->h - TTF_FontAscent(face)};
    if (isBold) {
        // Size 500 gives 2.5, cut to 2 pixels; size 100 gives 0.5, which is raised to 1 so that
        // bold still shows.
        line.Letters = Smeared(line.Letters, std::max(1, static_cast<int>(BoldSmear * size / StepsPerPixel)));
    }
    return line;
}

void ProvideFont() {
    const auto font = std::make_shared<Font>(ShareFolder() / "fonts/Dosis-ExtraBold.otf");
    Engine::Provide<Font>(font);
    Engine::Provide<Engine::FontMetrics>(font);
}

} // namespace Platform
