/*
 * Judges the network from the system's list of interfaces, and opens addresses by starting
 * `xdg-open` as a child process. Reachability is worked out afresh on each call, whereas `OpenUrl`
 * keeps the ids of its children so that later calls can collect them. It does not wait for the
 * child, so true means only that the program was started.
 */
#include "platform/desktop/desktop_device.hpp"

#include "engine/core/log.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <system_error>

namespace Platform {
namespace {

bool IsConnected(const ifaddrs& interface) {
    const bool hasAddress =
        interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    // Masking three flags and comparing with two demands up and running, and also that loopback is
    // not set.
    return hasAddress && (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

} // namespace

Engine::NetworkReachability DesktopDevice::Reachability() const {
    using enum Engine::NetworkReachability;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return NotReachable;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    Engine::NetworkReachability best = NotReachable;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (IsConnected(*interface)) {
            // The names of mobile broadband interfaces begin with "ww".
            if (!std::string_view(interface->ifa_name).starts_with("ww")) {
                // A local network settles the answer at once, while a mobile one is only noted,
                // since a better interface may follow.
                return ReachableViaLocalAreaNetwork;
            }
            best = ReachableViaCarrierDataNetwork;
        }
    }
    return best;
}

// SDL_OpenURL starts the same program, but cannot tell when it is not installed.
bool DesktopDevice::OpenUrl(const std::string& url) {
    // A leading dash would make `xdg-open` read the address as an option.
    if (url.empty() || url.starts_with('-')) {
        Engine::Log::Warning(fmt::format("Could not open '{}': it is not an address.", url));
        return false;
    }
    // `waitpid` gives 0 while a child still runs. Any other result means it has been collected or
    // is no longer ours, so its id is dropped; uncollected children would linger as zombies.
    std::erase_if(_openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Engine::Log::Warning(
            fmt::format("Could not open '{}': {}: {}.", url, program, std::generic_category().message(error)));
        return false;
    }
    _openers.push_back(opener);
    return true;
}

} // namespace Platform
