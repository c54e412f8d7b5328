/*
 * Plays the part of an ad network by answering each load with an event in a later frame. `Load`
 * serves both kinds of ad through the slot it is given, and `Obstacle` decides between success and
 * failure. Each slot also keeps its last outcome as text, which the debugger puts into its report.
 */
#include "platform/services/local_ad_mediation.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"
#include "engine/services/device.hpp"
#include "engine/services/dialog.hpp"

namespace Platform {

using Engine::Device;
using Engine::Global;

Engine::Task LocalAdMediation::BecomeReady() {
    co_await Engine::NextFrame();
    _isReady = true;
    Ready.Raise();
}

Engine::Task LocalAdMediation::Load(Slot* slot, std::string adUnitId) {
    slot->State = "loading " + adUnitId;
    // The obstacle is looked for after this wait, so what counts is the readiness and network of
    // the later frame.
    co_await Engine::NextFrame();
    if (const std::string obstacle = Obstacle(adUnitId); obstacle.empty()) {
        // Set before the event, so that a handler which opens the debugger sees the new state.
        slot->State = "loaded " + adUnitId;
        slot->Events.Loaded.Raise(adUnitId, {.AdUnitId = adUnitId, .Network = "local"});
    } else {
        slot->State = "failed, " + obstacle;
        slot->Events.LoadFailed.Raise(adUnitId, obstacle);
    }
}

// The first obstacle found is the one reported: an empty id before readiness gives "the mediation
// is not ready".
std::string LocalAdMediation::Obstacle(const std::string& adUnitId) const {
    if (!_isReady) {
        return "the mediation is not ready";
    }
    if (adUnitId.empty()) {
        return "the unit id is empty";
    }
    return Global<Device>().IsOnline() ? "" : "there is no network";
}

void LocalAdMediation::ShowDebugger() {
    if (!_debugger.IsRunning()) {
        _debugger = RunDebugger();
    }
}

Engine::Task LocalAdMediation::RunDebugger() {
    // Put together once, before the dialog opens, so later loads do not change a report on screen.
    const std::string report =
        fmt::format("Mediation: {}\nNetwork: {}\nUser id: {}\nRewarded: {}\nInterstitial: {}",
                    _isReady ? "ready" : "not ready", Global<Device>().IsOnline() ? "online" : "offline",
                    _userId.empty() ? "not set" : _userId, _rewarded.State, _interstitial.State);
    // `ShowDebugger` does not await this task, so a failure is logged here.
    try {
        co_await Engine::Dialog::Ask("MediationDebugger", report);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("The mediation debugger cannot be shown: {}", error.what()));
    }
}

} // namespace Platform
