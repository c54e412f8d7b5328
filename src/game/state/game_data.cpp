/*
 * Names each piece of progress for the store. Members and keys are spelled separately, so a member
 * can be renamed without changing its key, but a new one takes part in saving only once it is
 * listed here.
 */
#include "game/state/game_data.hpp"

namespace Quillane::Core::StateManagement {

void GameData::Describe(Engine::StoredFields& fields) {
    fields("PlayerCoins", PlayerCoins);
    fields("NextLevelToLoad", NextLevelToLoad);
    fields("UnlockedSkins", UnlockedSkins);
    fields("EquippedSkinID", EquippedSkinID);
    fields("OpenedGiftBoxIDs", OpenedGiftBoxIDs);
    fields("DeathCount", DeathCount);
    fields("InterstitialAdsShownCount", InterstitialAdsShownCount);
    fields("RewardedAdsShownCount", RewardedAdsShownCount);
    fields("EventAccumulatedCounts", EventAccumulatedCounts);
    fields("RewardedAdsForSkipCounter", RewardedAdsForSkipCounter);
    fields("LastRewardedAdTimestamp", LastRewardedAdTimestamp);
}

} // namespace Quillane::Core::StateManagement
