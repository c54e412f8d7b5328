#include "game/monetization/ads_config_so.hpp"

#include "engine/content/fields.hpp"
#include "engine/services/device.hpp"

namespace Quillane {

void PlatformText::Describe(Engine::Fields& fields) {
    fields("android", Android);
    fields("ios", IOS);
}

const std::string& PlatformText::ForRunningPlatform() const {
    return Engine::Global<Engine::Device>().RunningPlatform() == Engine::RuntimePlatform::Android ? Android : IOS;
}

void AdsConfigSO::Describe(Engine::Fields& fields) {
    fields("appOpenAdUnitId", AppOpenAdUnitId);
    fields("admobInterstitialAdUnitId", AdmobInterstitialAdUnitId);
    fields("appKey", AppKey);
    fields("rewardedAdUnitId", RewardedAdUnitId);
    fields("interstitialAdUnitId", InterstitialAdUnitId);
    fields("bannerAdUnitId", BannerAdUnitId);
    fields("maxSdkKey", MaxSdkKey);
}

} // namespace Quillane
