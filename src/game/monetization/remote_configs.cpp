/*
 * Ties the names used in the remote JSON to the variables of each config record. The lists are
 * built on demand and hold pointers into the object they were asked of, so a list must not outlive
 * that object, and a copied object needs a list of its own.
 */
#include "game/monetization/remote_configs.hpp"

namespace Quillane::Core::Monetization {

RemoteFields RemoteAdConfig::ListFields() {
    return {
        {"enable", &Enable},
        {"showAdOnFirstEvent", &ShowAdOnFirstEvent},
        {"interval", &Interval},
        {"deathsToShow", &DeathsToShow},
        {"level", &Level},
        {"conditionalLevel", &ConditionalLevel},
        {"conditionalInterval", &ConditionalInterval},
        {"maxInterstitialPerSession", &MaxInterstitialPerSession},
        {"deathsForSkipButton", &DeathsForSkipButton},
        {"adbreakDuration", &AdbreakDuration},
        {"adbreakTimeout", &AdbreakTimeout},
    };
}

RemoteFields RatingConfig::ListFields() {
    return {
        {"enable", &Enable},
        {"minLevelToShow", &MinLevelToShow},
        {"levelsBetweenPrompts", &LevelsBetweenPrompts},
        {"sessionCount", &SessionCount},
    };
}

RemoteFields RemoteRewardedAdConfig::ListFields() {
    return {{"rewardedAdsToSkip", &RewardedAdsToSkip}, {"skipDurationInMinutes", &SkipDurationInMinutes}};
}

// `Enable` belongs to this class and not to the record, so `ListFields` yields two fields and the
// third is appended here.
RemoteFields RemoteRewardedAdConfigSO::TunedFields() {
    RemoteFields fields = ListFields();
    fields.push_back({"enable", &Enable});
    return fields;
}

} // namespace Quillane::Core::Monetization
