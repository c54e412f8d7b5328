#pragma once

#include "engine/core/event.hpp"

#include <functional>
#include <string_view>

namespace Quillane {

/// The game's one ad service. Every callback may be empty.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    Engine::Event<> OnInterstitialAdReady;
    Engine::Event<> OnRewardedAdReady;

    virtual bool IsInitialized() const = 0;
    virtual bool IsInitializing() const = 0;
    /// Does nothing but warn while the device is offline. Do not call it while `IsInitializing`.
    virtual void Initialize() = 0;

    virtual void ShowInterstitialAd(const std::function<void()>& onAdClosed) = 0;
    /// `onAdCompleted` is told whether the player has earned `reward`.
    virtual void ShowRewardedAd(const std::function<void(bool)>& onAdCompleted, std::string_view reward) = 0;
    virtual bool IsRewardedAdAvailable() const = 0;
    virtual bool IsInterstitialAdAvailable() const = 0;
    virtual void ShowAppOpenAd(const std::function<void()>& onAdClosed) = 0;
    virtual void ShowBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void ReloadBannerAd() = 0;
    virtual void ReloadAds() = 0;
};

} // namespace Quillane
