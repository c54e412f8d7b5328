/*
 * Starts the ad mediation, requests one rewarded and one interstitial ad, and reports how the
 * requests went, while every request to show an ad is answered at once without one. Initialize
 * starts the SDK and waits for its Ready event; the handler then marks the service as initialized
 * and calls EnableAds, which subscribes to the load results and sends both requests. Results clear
 * the loading flags and, on success, raise the matching ready event. All subscriptions share one
 * list, released by Dispose.
 */
#include "game/monetization/max_mediation_ads_service.hpp"

#include "engine/services/device.hpp"
#include "game/analytics/events.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/utils/log.hpp"

namespace Quillane {
namespace {

using Engine::Device;
using Engine::Global;
using Engine::IAdMediation;
using Self = MaxMediationAdsService;

constexpr std::string_view LOG_PREFIX = "[Ads][MaxMediationAdsService]";

// Sent as they stand: nothing is retried or measured.
constexpr int DEFAULT_RETRY_COUNT = 2;
// Goes out with each request event as a fixed value, whether the load succeeded or failed.
constexpr int DEFAULT_RESPONSE_TIME = 300;

/// Every platform but Android takes the second of the two.
const std::string& ForRunningPlatform(const std::string& android, const std::string& ios) {
    // Returns a reference to one of its arguments, so both must outlive its use; the callers pass
    // fields of the config. Passing a temporary would leave the result dangling.
    return Global<Device>().RunningPlatform() == Engine::RuntimePlatform::Android ? android : ios;
}

template <class RequestEvent>
void TrackRequest(Core::Analytics::IAnalyticsService& analytics, const std::string& adUnitId) {
    // The callback takes FullAdsRequestEvent, so one body fills the success and the failure event
    // alike; a new event type used here must convert to that base.
    analytics.Track<RequestEvent>([&](FullAdsRequestEvent& event) {
        const auto scene = Core::SceneManagement::SceneLoader::CurrentlyLoadedScene();
        event.Connection = NameOf(Global<Device>().Reachability());
        event.RetryCount = DEFAULT_RETRY_COUNT;
        event.ResponseTime = DEFAULT_RESPONSE_TIME;
        // With no scene loaded, the level is reported as "unknown".
        event.Level = scene ? scene->Name() : "unknown";
        event.EventId = adUnitId;
    });
}

} // namespace

void MaxMediationAdsService::Initialize() {
    // Guards against a repeat after completion only. A call made between the start and Ready would
    // subscribe the handler twice and so load the ads twice, which is why callers must check
    // IsInitializing first.
    if (_isInitialized) {
        return;
    }
    if (!Global<Device>().IsOnline()) {
        Log::Warning(fmt::format("{}: No internet connection. Initialization will be postponed.", LOG_PREFIX));
        // Both flags are still false here, so a later call, once the device is online, starts from
        // the beginning.
        return;
    }
    _isInitializing = true;
    Log::Info(fmt::format("{}: Initializing with the mediation SDK...", LOG_PREFIX));
    IAdMediation& mediation = Global<IAdMediation>();
    mediation.SetUserId(Global<Device>().UniqueIdentifier());
    mediation.Initialize();
    _subscriptions.Add(mediation.Ready.Add({this, &Self::OnSdkInitializationCompleted}));
}

void MaxMediationAdsService::Dispose() {
    _subscriptions.Dispose();
    Log::Info(fmt::format("{} Unsubscribed from all ad events.", LOG_PREFIX));
}

void MaxMediationAdsService::ShowInterstitialAd(const std::function<void()>& onAdClosed) {
    if (onAdClosed) {
        onAdClosed();
    }
}

void MaxMediationAdsService::ShowRewardedAd(const std::function<void(bool)>& onAdCompleted,
                                            std::string_view /*reward*/) {
    if (onAdCompleted) {
        // False tells the caller that no reward was earned, whereas AdDisplayController answers
        // the same question with true.
        onAdCompleted(false);
    }
}

// Ready ends the initializing state that Initialize began. The flags change before EnableAds, so a
// load result already finds the service initialized.
void MaxMediationAdsService::OnSdkInitializationCompleted() {
    Log::Info(fmt::format("{} The mediation SDK initialized successfully.", LOG_PREFIX));
    _isInitialized = true;
    _isInitializing = false;
    EnableAds();
}

// The handlers are attached before the first load is requested, so that a result cannot arrive
// unheard, however quickly it comes.
void MaxMediationAdsService::EnableAds() {
    IAdMediation& mediation = Global<IAdMediation>();
    _subscriptions.Add(mediation.Rewarded.Loaded.Add({this, &Self::OnRewardedLoaded}));
    _subscriptions.Add(mediation.Rewarded.LoadFailed.Add({this, &Self::OnRewardedLoadFailed}));
    _subscriptions.Add(mediation.Interstitial.Loaded.Add({this, &Self::OnInterstitialLoaded}));
    _subscriptions.Add(mediation.Interstitial.LoadFailed.Add({this, &Self::OnInterstitialLoadFailed}));
    Log::Info(fmt::format("{} Subscribed to all ad events.", LOG_PREFIX));

    // Set before the request goes out, because the handler that clears it might run during the
    // call.
    _isRewardedLoading = true;
    mediation.LoadRewarded(ForRunningPlatform(_config.RewardedAdUnitId_Android, _config.RewardedAdUnitId_iOS));
    _isInterstitialLoading = true;
    mediation.LoadInterstitial(
        ForRunningPlatform(_config.InterstitialAdUnitId_Android, _config.InterstitialAdUnitId_iOS));
}

void MaxMediationAdsService::OnRewardedLoaded(const std::string& /*adUnitId*/, const Engine::AdInfo& adInfo) {
    Log::Info(fmt::format("{0}[RewardedAd] Rewarded Video loaded with AdInfo: {1}", LOG_PREFIX, adInfo.ToString()));
    _isRewardedLoading = false;
    OnRewardedAdReady.Raise();
}

// Only the flag is cleared: the class makes no second request, and unlike the interstitial this
// result is not sent to analytics.
void MaxMediationAdsService::OnRewardedLoadFailed(const std::string& /*adUnitId*/, const std::string& error) {
    Log::Error(fmt::format("{0}[RewardedAd] Rewarded Video load failed with error: {1}", LOG_PREFIX, error));
    _isRewardedLoading = false;
}

void MaxMediationAdsService::OnInterstitialLoaded(const std::string& /*adUnitId*/, const Engine::AdInfo& adInfo) {
    Log::Info(fmt::format("{0}[Interstitial] Interstitial loaded with AdInfo: {1}", LOG_PREFIX, adInfo.ToString()));
    _isInterstitialLoading = false;
    // The unit id comes from the ad info here, while the failure handler, which gets no ad info,
    // uses its own parameter. The event is tracked before listeners hear that the ad is ready.
    TrackRequest<FullAdsRequestSuccessEvent>(_analyticsService, adInfo.AdUnitId);
    OnInterstitialAdReady.Raise();
}

// Raises no event, so listeners of OnInterstitialAdReady are not told of a failure; it shows in
// the log and in analytics.
void MaxMediationAdsService::OnInterstitialLoadFailed(const std::string& adUnitId, const std::string& error) {
    Log::Error(fmt::format("{0}[Interstitial] Interstitial load failed with error: {1}", LOG_PREFIX, error));
    _isInterstitialLoading = false;
    TrackRequest<FullAdsRequestFailEvent>(_analyticsService, adUnitId);
}

} // namespace Quillane
