/*
 * Binds each id and key of the record to the field name it has in the content. The strings are the
 * content's spelling, so a member can be renamed freely but a string cannot.
 */
#include "game/monetization/ads_config_so.hpp"

#include "engine/content/fields.hpp"

namespace Quillane {

void AdsConfigSO::Describe(Fields& fields) {
    fields("appOpenAdUnitId_Android", AppOpenAdUnitId_Android);
    fields("appOpenAdUnitId_iOS", AppOpenAdUnitId_iOS);
    fields("admob_InterstitialAdUnitId_Android", Admob_InterstitialAdUnitId_Android);
    fields("admob_InterstitialAdUnitId_iOS", Admob_InterstitialAdUnitId_iOS);
    fields("androidAppKey", AndroidAppKey);
    fields("iosAppKey", IOSAppKey);
    // MaxMediationAdsService picks from these four by platform: Android takes the _Android ids,
    // any other platform the _iOS ones.
    fields("rewardedAdUnitId_Android", RewardedAdUnitId_Android);
    fields("rewardedAdUnitId_iOS", RewardedAdUnitId_iOS);
    fields("interstitialAdUnitId_Android", InterstitialAdUnitId_Android);
    fields("interstitialAdUnitId_iOS", InterstitialAdUnitId_iOS);
    fields("bannerAdUnitId_Android", BannerAdUnitId_Android);
    fields("bannerAdUnitId_iOS", BannerAdUnitId_iOS);
    fields("maxSdkKey_Android", MaxSdkKey_Android);
    fields("maxSdkKey_iOS", MaxSdkKey_iOS);
}

} // namespace Quillane
