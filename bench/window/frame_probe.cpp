// Preloaded into a program, it writes "frame SECONDS" to standard output for each picture that SDL has shown, so that
// the game and the bare window are measured alike and from outside. The seconds are those of the monotonic clock.

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

namespace {

void ReportFrame() {
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("frame %.6f\n", now.count());
    std::fflush(stdout);
}

template <class Function>
Function* Original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto Present = Original<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
    Present(renderer);
    ReportFrame();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto Update = Original<decltype(SDL_UpdateWindowSurface)>("SDL_UpdateWindowSurface");
    const int result = Update(window);
    ReportFrame();
    return result;
}
