#pragma once

#include "platform/picture/painter.hpp"
#include "platform/picture/sdl_handle.hpp"

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace Platform {

struct WindowOptions {
    std::string Title;
    /// In the desktop's units, which are several pixels each on a dense display.
    Engine::Vec2Int Size{1280, 720};
    bool IsFullscreen = false;
};

/// A resizable window that shows draw lists: with the graphics card where there is one, and in software otherwise.
/// `SDL_RENDER_DRIVER=software` or `=opengl` in the environment overrides the choice.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit Window(const WindowOptions& options);

    void SetIcon(const Engine::Sprite& icon);
    void Show(const Engine::DrawList& list);

    Engine::Vec2Int SizeInPixels() const;
    /// Takes a position in the desktop's units from the window's top left to a screen position.
    Engine::Vec2 ToScreen(Engine::Vec2 position) const;
    /// Frames a second of the display that it is on.
    int RefreshRate() const;
    bool IsMinimised() const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const WindowOptions& options, bool usesGpu);

    Video _video;
    SdlHandle<SDL_Window> _window{nullptr, nullptr};
    /// Null when the window is painted in software.
    SdlHandle<SDL_Renderer> _renderer{nullptr, nullptr};
    Painter _painter;
};

} // namespace Platform
