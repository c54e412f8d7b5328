/*
 * Paints a draw list into a surface in memory, or loads one from a file, to be saved or read pixel
 * by pixel.
 */
#include "platform/picture/snapshot.hpp"

#include "platform/picture/painter.hpp"
#include "platform/picture/software_target.hpp"
#include "platform/picture/surface.hpp"

#include <SDL_image.h>

namespace Platform {

Snapshot::Snapshot(const Engine::DrawList& list)
    : _surface(MakeSurface(list.ScreenSize(), "Cannot make a picture of this size")) {
    SoftwareTarget target(*_surface);
    Painter(Painter::StillPicture).Paint(list, target);
}

Snapshot Snapshot::LoadPng(const std::string& path) {
    const std::string failure = "Cannot read " + path;
    const auto loaded = Own(IMG_Load(path.c_str()), SDL_FreeSurface, failure);
    // The loader may give any pixel format, while At reads whole 32-bit pixels, so the picture is
    // converted first.
    return Snapshot(Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_XRGB8888, 0), SDL_FreeSurface, failure));
}

void Snapshot::SavePng(const std::string& path) const {
    if (IMG_SavePNG(_surface.get(), path.c_str()) != 0) {
        ThrowSdlError("Cannot write " + path);
    }
}

Engine::Vec2Int Snapshot::Size() const {
    return {_surface->w, _surface->h};
}

std::uint32_t Snapshot::At(Engine::Vec2Int position) const {
    // The top byte of XRGB8888 carries no colour and may hold anything, so it is masked off.
    return RowOf(*_surface, position.y)[position.x] & 0xFFFFFF;
}

} // namespace Platform
