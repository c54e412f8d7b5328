#include "platform/window/window.hpp"

#include "platform/picture/gpu_target.hpp"
#include "platform/picture/software_target.hpp"
#include "platform/picture/surface.hpp"

#include <SDL.h>
#include <SDL_opengl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>

namespace Platform {

using namespace Engine;

namespace {

constexpr int IconSide = 128;
constexpr int UsualRefreshRate = 60;

/// Asked before any OpenGL driver is loaded: the one that stands in for a missing card takes more memory and time to
/// start than the whole game.
bool HasGraphicsCard() {
    constexpr std::array Devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    return std::ranges::any_of(Devices, [](const char* path) { return access(path, F_OK) == 0; });
}

/// Whether the current OpenGL context is drawn by the processor, which paints faster without it.
bool IsEmulated() {
    if (!SDL_GL_GetCurrentContext()) {
        return false;
    }
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

void PaintOnto(SDL_Surface& surface, Painter& painter, const DrawList& list) {
    if (surface.format->format == SDL_PIXELFORMAT_XRGB8888) {
        SoftwareTarget target(surface);
        painter.Paint(list, target);
        return;
    }
    const auto picture = MakeSurface({surface.w, surface.h}, "Cannot paint the window");
    SoftwareTarget target(*picture);
    painter.Paint(list, target);
    SDL_BlitSurface(picture.get(), nullptr, &surface, nullptr);
}

/// SDL turns an interrupt and a termination into a request to quit, but not the closing of the terminal.
void QuitOnHangUp() {
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN);
    }
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("There is no display to open a window on.");
    }
    SDL_StopTextInput();
    QuitOnHangUp();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options) : _painter(Painter::MovingPicture) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen ? SDL_strcasecmp(chosen, "software") != 0 : HasGraphicsCard()) {
        Open(options, true);
        if (_renderer && (chosen || !IsEmulated())) {
            return;
        }
        _renderer.reset();
        _window.reset();
    }
    Open(options, false);
}

void Window::Open(const WindowOptions& options, bool usesGpu) {
    if (!usesGpu && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        // Or SDL would load OpenGL after all, only to show the surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (usesGpu ? SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL : 0) |
                         (options.IsFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = {SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Size.x,
                                options.Size.y, flags),
               SDL_DestroyWindow};
    if (!_window && !usesGpu) {
        ThrowSdlError("Cannot open a window");
    }
    if (_window && usesGpu) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        _renderer = {SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                     SDL_DestroyRenderer};
    }
}

void Window::SetIcon(const Sprite& icon) {
    SDL_SetWindowIcon(_window.get(), Rasterise(icon, Vec2Int(IconSide)).get());
}

void Window::Show(const DrawList& list) {
    if (_renderer) {
        GpuTarget target(*_renderer);
        _painter.Paint(list, target);
        SDL_RenderPresent(_renderer.get());
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(_window.get());
    if (!surface) {
        ThrowSdlError("Cannot paint the window");
    }
    PaintOnto(*surface, _painter, list);
    SDL_UpdateWindowSurface(_window.get());
}

Vec2Int Window::SizeInPixels() const {
    Vec2Int size;
    SDL_GetWindowSizeInPixels(_window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToScreen(Vec2 position) const {
    Vec2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return Vec2(position.x, size.y - position.y) * Vec2(SizeInPixels()) / Vec2(size);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

} // namespace Platform

#if __has_feature(address_sanitizer)
// SDL's start leaks one block inside D-Bus, which would fail every sanitized run in a window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
