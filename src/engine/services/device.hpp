#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/event.hpp"
#include "engine/core/globals.hpp"

#include <string>

namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

constexpr auto EnumNames(NetworkReachability) {
    return Names("NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork");
}

enum class RuntimePlatform { Linux, Android, IOS };

enum class HapticPreset { LightImpact, MediumImpact, Success };

constexpr auto EnumNames(HapticPreset) {
    return Names("LightImpact", "MediumImpact", "Success");
}

/// The machine that the game runs on: `Global<Device>()`. The platform provides it and reports to it.
class Device {
public:
    virtual ~Device() = default;

    /// Raised with true when the game gains the focus, and with false when it loses it. It starts with the focus.
    Event<bool> FocusChanged;
    /// Raised with true when the game is put out of sight, and with false when it is back.
    Event<bool> PauseChanged;
    /// Raised once, while the scenes still stand.
    Event<> Quitting;

    /// Whether there is a network at all. Nothing is sent to find out.
    virtual NetworkReachability Reachability() const = 0;
    bool IsOnline() const { return Reachability() != NetworkReachability::NotReachable; }

    virtual RuntimePlatform RunningPlatform() const { return RuntimePlatform::Linux; }

    /// 32 hexadecimal digits, drawn at random when first asked for and kept in the data folder.
    const std::string& UniqueIdentifier();

    /// Does nothing where there is nothing to vibrate.
    virtual void PlayHaptic(HapticPreset preset) = 0;

    /// Hands the address to the user's browser or mail program, and tells whether that worked.
    virtual bool OpenUrl(const std::string& url) = 0;

    /// For the platform. Each raises its event when the state changes, and logs what a handler throws.
    void ReportFocus(bool hasFocus);
    void ReportPause(bool isPaused);
    void ReportQuit();

private:
    std::string _identifier;
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _isQuitting = false;
};

} // namespace Engine
