#pragma once

#include "engine/graphics/draw_list.hpp"
#include "platform/picture/sdl_handle.hpp"

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace Platform {

/// A picture in memory. It needs no display.
class Snapshot {
public:
    /// Paints the list with this run's `Font`.
    explicit Snapshot(const Engine::DrawList& list);
    /// Throws `std::runtime_error` when the file cannot be read.
    static Snapshot LoadPng(const std::string& path);

    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path) const;

    Engine::Vec2Int Size() const;
    /// 0xRRGGBB of the pixel at this screen position.
    std::uint32_t At(Engine::Vec2Int position) const;

private:
    explicit Snapshot(SdlHandle<SDL_Surface> surface) : _surface(std::move(surface)) {}

    SdlHandle<SDL_Surface> _surface;
};

} // namespace Platform
