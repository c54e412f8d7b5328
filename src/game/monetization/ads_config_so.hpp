#pragma once

#include "engine/content/record.hpp"

#include <string>

namespace Quillane {

/// One id or key for each store.
struct PlatformText {
    void Describe(Engine::Fields& fields);
    /// `Android` there, and `IOS` on every other platform.
    const std::string& ForRunningPlatform() const;

    std::string Android;
    std::string IOS;
};

/// The ids and keys of the ad networks. The game reads the rewarded and the interstitial unit ids only.
class AdsConfigSO final : public Engine::Record {
public:
    void Describe(Engine::Fields& fields) override;

    PlatformText AppOpenAdUnitId;
    PlatformText AdmobInterstitialAdUnitId;
    PlatformText AppKey;
    PlatformText RewardedAdUnitId;
    PlatformText InterstitialAdUnitId;
    PlatformText BannerAdUnitId;
    PlatformText MaxSdkKey;
};

} // namespace Quillane
