#pragma once

#include "engine/di/entry_points.hpp"
#include "engine/services/i_ad_mediation.hpp"
#include "game/analytics/i_analytics_service.hpp"
#include "game/monetization/ads_config_so.hpp"
#include "game/monetization/i_ads_service.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Starts the ad mediation once the device is online, loads one rewarded and one interstitial ad, and reports the
/// interstitial's result as an event.
class MaxMediationAdsService final : public Engine::Tracked,
                                     public IAdsService,
                                     public Engine::IInitializable,
                                     public Engine::IDisposable {
public:
    MaxMediationAdsService(const AdsConfigSO& config, Core::Analytics::IAnalyticsService& analyticsService)
        : _config(config), _analyticsService(analyticsService) {}

    bool IsInitialized() const override { return _isInitialized; }
    bool IsInitializing() const override { return _isInitializing; }
    void Initialize() override;
    void Dispose() override;

    // The game shows no ad. None is available, and whoever asks for one is let go on at once, with nothing earned.

    void ShowInterstitialAd(const std::function<void()>& onAdClosed) override;
    void ShowRewardedAd(const std::function<void(bool)>& onAdCompleted, std::string_view reward) override;
    bool IsRewardedAdAvailable() const override { return false; }
    bool IsInterstitialAdAvailable() const override { return false; }
    void ShowAppOpenAd(const std::function<void()>& onAdClosed) override { ShowInterstitialAd(onAdClosed); }
    void ShowBannerAd() override {}
    void DestroyBannerAd() override {}
    void HideBannerAd() override {}
    void ReloadBannerAd() override {}
    void ReloadAds() override {}

private:
    void OnSdkInitializationCompleted();
    void EnableAds();
    void OnRewardedLoaded(const std::string& adUnitId, const Engine::AdInfo& adInfo);
    void OnRewardedLoadFailed(const std::string& adUnitId, const std::string& error);
    void OnInterstitialLoaded(const std::string& adUnitId, const Engine::AdInfo& adInfo);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const std::string& error);

    const AdsConfigSO& _config;
    Core::Analytics::IAnalyticsService& _analyticsService;
    SubscriptionList _subscriptions;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _isRewardedLoading = false;
    bool _isInterstitialLoading = false;
};

} // namespace Quillane
