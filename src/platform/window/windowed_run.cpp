/*
 * Runs the engine in a window, giving each frame the seconds that the pacer returned after the one
 * before, until the events ask for an end.
 */
#include "platform/window/windowed_run.hpp"

#include "engine/content/content.hpp"
#include "engine/content/scene_loading.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/frame_picture.hpp"
#include "engine/graphics/screen.hpp"
#include "platform/desktop/desktop_devices.hpp"
#include "platform/window/frame_pacer.hpp"
#include "platform/window/window_events.hpp"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view IconName = "Icon";

void RunFrames(Runtime& runtime, Window& window) {
    FramePacer pacer;
    DrawList picture;
    // Nothing has been paced yet, so the first frame is given one nominal step.
    for (double seconds = Clock::StepLength; PumpEvents(window);) {
        runtime.Frame(seconds);
        // The game outlives a failed load, which would leave the player before a loading screen for ever.
        ThrowIfAnySceneWasBroken();
        // A minimised window is not drawn to, but the game and the pacer go on.
        if (!window.IsMinimised()) {
            DrawFrame(picture);
            window.Show(picture);
        }
        // Zero or less means no cap, and the window's refresh rate sets the pace. Being read every
        // frame, a changed cap applies at once.
        const int cap = Global<Screen>().FrameRateCap;
        seconds = pacer.AwaitFrame(cap > 0 ? cap : window.RefreshRate());
    }
}

} // namespace

void RunInWindow(const WindowedRun& run) {
    Window window(run.Window);
    Runtime runtime(run.Runtime);
    ProvideDesktopDevices();
    Global<Screen>().Resize(window.SizeInPixels());
    if (Content& content = Global<Content>(); content.Has(IconName, Sprite::Extension)) {
        window.SetIcon(*content.Load<Sprite>(IconName));
    }
    LoadSceneNow(run.FirstScene);
    RunFrames(runtime, window);
}

} // namespace Platform
