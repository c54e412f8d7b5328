/*
 * Fits the camera to the screen by choosing one of two framings, setting its orthographic size and
 * cutting the viewport to its shape. Awake finds the camera, applies the framing once and then
 * subscribes to resizes. ApplyCameraRect relies on the camera and on the target ratio stored just
 * before it is called.
 */
#include "game/camera/aspect_ratio_handler.hpp"

#include "engine/core/globals.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/screen.hpp"

#include <algorithm>

namespace Quillane::Core::Camera {
namespace {

struct Framing {
    float Width = 1;
    float Height = 1;
    float OrthographicSize = 1;
};

constexpr Framing Regular{16, 9, 5.2F};
constexpr Framing Long{20, 9, 4.6F};
/// A screen is long when its longer side is at least this many times its shorter one.
constexpr float LongScreenRatio = 1.8F;

Vec2 ScreenSize() {
    return Engine::Global<Engine::Screen>().Size();
}

} // namespace

void AspectRatioHandler::DetermineAndApplyAspectRatio() {
    if (!_camera) {
        return;
    }
    const Vec2 size = ScreenSize();
    // Dividing both ways makes a turned screen count the same: 1920 by 1080 gives 1.78 and is
    // regular, 2400 by 1080 gives 2.22 and is long.
    const Framing framing = std::max(size.x / size.y, size.y / size.x) < LongScreenRatio ? Regular : Long;
    _targetAspectRatioX = framing.Width;
    _targetAspectRatioY = framing.Height;
    _camera->SetOrthographicSize(framing.OrthographicSize);
    ApplyCameraRect();
}

void AspectRatioHandler::ApplyCameraRect() const {
    const Vec2 size = ScreenSize();
    // Above 1 the screen is wider than the target, below 1 it is taller. A 1024 by 768 screen
    // gives 1.333 / 1.778 = 0.75, so the view keeps the full width and 75% of the height.
    const float excessWidth = size.x / size.y / (_targetAspectRatioX / _targetAspectRatioY);
    const Vec2 viewport = excessWidth < 1 ? Vec2(1, excessWidth) : Vec2(1 / excessWidth, 1);
    _camera->SetViewportRect(Engine::Rect::Around(Vec2(0.5F), viewport));
}

void AspectRatioHandler::Awake() {
    _camera = GetComponent<Engine::Camera>();
    DetermineAndApplyAspectRatio();
    Engine::Global<Engine::Screen>().Resized.Add({this, &AspectRatioHandler::DetermineAndApplyAspectRatio});
}

} // namespace Quillane::Core::Camera
