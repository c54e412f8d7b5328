#pragma once

#include "engine/services/device.hpp"

namespace Quillane::Haptics {

class IHapticService {
public:
    virtual ~IHapticService() = default;

    /// Does nothing while vibration is switched off.
    virtual void TriggerHaptic(Engine::HapticPreset type) = 0;
    /// Takes effect at once, and is saved.
    virtual void SetHapticsEnabled(bool isEnabled) = 0;
};

} // namespace Quillane::Haptics
