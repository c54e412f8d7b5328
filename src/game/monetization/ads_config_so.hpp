#pragma once

#include "game/utils/engine_names.hpp"

#include <string>

namespace Quillane {

/// The ids and keys of the ad networks. The game reads the rewarded and the interstitial unit ids only.
class AdsConfigSO final : public Record {
public:
    void Describe(Fields& fields) override;

    std::string AppOpenAdUnitId_Android;
    std::string AppOpenAdUnitId_iOS;
    std::string Admob_InterstitialAdUnitId_Android;
    std::string Admob_InterstitialAdUnitId_iOS;
    std::string AndroidAppKey;
    std::string IOSAppKey;
    std::string RewardedAdUnitId_Android;
    std::string RewardedAdUnitId_iOS;
    std::string InterstitialAdUnitId_Android;
    std::string InterstitialAdUnitId_iOS;
    std::string BannerAdUnitId_Android;
    std::string BannerAdUnitId_iOS;
    std::string MaxSdkKey_Android;
    std::string MaxSdkKey_iOS;
};

} // namespace Quillane
