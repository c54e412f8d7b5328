#pragma once

#include "engine/runtime/runtime.hpp"
#include "platform/window/window.hpp"

namespace Platform {

/// A run of the engine in a window.
struct WindowedRun {
    WindowOptions Window;
    Engine::RuntimeOptions Runtime;
    std::string FirstScene;
};

/// Opens the window, loads the first scene, and runs frames until the window is closed or a termination signal comes.
/// Throws when there is no display, and as soon as a scene turns out to be broken.
void RunInWindow(const WindowedRun& run);

} // namespace Platform
