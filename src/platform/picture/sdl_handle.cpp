/*
 * Copies SDL's last error text into an exception before another SDL call can replace it.
 */
#include "platform/picture/sdl_handle.hpp"

#include <SDL_error.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Platform {

void ThrowSdlError(std::string_view failure) {
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

} // namespace Platform
