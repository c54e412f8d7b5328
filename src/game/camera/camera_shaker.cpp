/*
 * Turns each shake signal into a tween of this object's position, with the signal's duration and
 * intensity, and ignores it when the object has no camera.
 */
#include "game/camera/camera_shaker.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core::Camera {

void CameraShaker::Start() {
    // `Construct` must have run first, as it sets the bus pointer.
    _shakeSubscription = _signalBus->Subscribe<CameraShakeSignal>({this, &CameraShaker::OnCameraShakeRequested});
}

void CameraShaker::OnCameraShakeRequested(const CameraShakeSignal& signal) const {
    if (GetComponent<Engine::Camera>()) {
        Engine::Tweens::ShakePosition(GetTransform(), {.Seconds = signal.Duration, .Strength = signal.Intensity})
            .SetUnscaled();
    }
}

} // namespace Quillane::Core::Camera
