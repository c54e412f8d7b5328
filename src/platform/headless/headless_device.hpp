#pragma once

#include "engine/services/device.hpp"

#include <string>
#include <vector>

namespace Platform {

/// A device for tests and tools to control. It notes what it is asked to do, and does none of it.
class HeadlessDevice final : public Engine::Device {
public:
    Engine::NetworkReachability Reachability() const override { return Network; }
    Engine::RuntimePlatform RunningPlatform() const override { return System; }
    void PlayHaptic(Engine::HapticPreset preset) override { Haptics.push_back(preset); }
    bool OpenUrl(const std::string& url) override {
        OpenedUrls.push_back(url);
        return CanOpenUrls;
    }

    void SetOnline(bool isOnline) {
        using enum Engine::NetworkReachability;
        Network = isOnline ? ReachableViaLocalAreaNetwork : NotReachable;
    }

    Engine::NetworkReachability Network = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Engine::RuntimePlatform System = Engine::RuntimePlatform::Linux;
    bool CanOpenUrls = true;

    /// Oldest first. A long run clears them as it goes.
    std::vector<Engine::HapticPreset> Haptics;
    std::vector<std::string> OpenedUrls;
};

} // namespace Platform
