/*
 * Adds the types behind ads, remote tuning, in-app review and crash testing to the type table. All
 * go in without a short name, the configuration records included.
 */
#include "game/installers/game_types.hpp"

#include "engine/content/type_table.hpp"
#include "game/analytics/crashlytics_tester.hpp"
#include "game/consent/in_app_review_manager.hpp"
#include "game/monetization/ads_config_so.hpp"
#include "game/monetization/remote_configs.hpp"

namespace Quillane {

void RegisterServiceTypes(Engine::TypeTable& types) {
    types.Add<AdsConfigSO>();
    types.Add<Core::Monetization::InAppReviewManager>();
    types.Add<Core::Monetization::RemoteRewardedAdConfigSO>();
    types.Add<CrashlyticsTester>();
    types.Add<RemoteInterstitialAdConfigSO>();
    types.Add<RemoteRatingConfigSO>();
}

} // namespace Quillane
