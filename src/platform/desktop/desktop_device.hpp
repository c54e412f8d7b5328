#pragma once

#include "engine/services/device.hpp"
#include "platform/desktop/rumble.hpp"

#include <sys/types.h>

#include <vector>

namespace Platform {

/// A Linux desktop. The window reports focus, pause and quit to it.
class DesktopDevice final : public Engine::Device {
public:
    Engine::NetworkReachability Reachability() const override;
    void PlayHaptic(Engine::HapticPreset preset) override { _rumble.Play(preset); }
    bool OpenUrl(const std::string& url) override;

private:
    Rumble _rumble;
    /// The programs started for earlier addresses that have not been seen to end.
    std::vector<pid_t> _openers;
};

} // namespace Platform
