#pragma once

#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Camera {

/// Shakes its object's camera on request, also while time stands still. It listens from its start until it is disabled.
class CameraShaker final : public Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

private:
    void Start() override;
    void OnDisable() override { _shakeSubscription.Dispose(); }
    void OnCameraShakeRequested(const CameraShakeSignal& signal) const;

    SignalBus* _signalBus = nullptr;
    Subscription _shakeSubscription;
};

} // namespace Quillane::Core::Camera
