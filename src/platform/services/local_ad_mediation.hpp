#pragma once

#include "engine/async/task.hpp"
#include "engine/services/i_ad_mediation.hpp"

namespace Platform {

/// A mediation with no network behind it. A load succeeds unless the device is offline or the unit id is empty, and
/// nothing is downloaded for it. Its debugger is the template MediationDebugger.
class LocalAdMediation final : public Engine::Tracked, public Engine::IAdMediation {
public:
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void Initialize() override { BecomeReady(); }
    void LoadRewarded(const std::string& adUnitId) override { Load(&_rewarded, adUnitId); }
    void LoadInterstitial(const std::string& adUnitId) override { Load(&_interstitial, adUnitId); }
    void ShowDebugger() override;

private:
    struct Slot {
        const Engine::AdLoadEvents& Events;
        /// As the debugger words it.
        std::string State = "not requested";
    };

    Engine::Task BecomeReady();
    Engine::Task Load(Slot* slot, std::string adUnitId);
    /// Empty when the ad can be loaded.
    std::string Obstacle(const std::string& adUnitId) const;
    Engine::Task RunDebugger();

    std::string _userId;
    bool _isReady = false;
    Slot _rewarded{Rewarded};
    Slot _interstitial{Interstitial};
    Engine::Task _debugger;
};

} // namespace Platform
