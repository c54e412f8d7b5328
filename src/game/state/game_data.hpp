#pragma once

#include "engine/storage/stored_fields.hpp"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Quillane::Core::StateManagement {

/// The player's progress as it is saved. The defaults are those of a new game.
struct GameData {
    void Describe(Engine::StoredFields& fields);

    std::int32_t PlayerCoins = 0;
    /// The name of the scene record that Play loads.
    std::string NextLevelToLoad = "Level_1_Data";
    std::set<std::string> UnlockedSkins{"DefaultSkin"};
    std::string EquippedSkinID = "DefaultSkin";
    std::set<std::string> OpenedGiftBoxIDs;
    /// Counts down, like lives that never run out: each death takes one off, also below zero.
    std::int32_t DeathCount = 3;
    std::int32_t InterstitialAdsShownCount = 0;
    std::int32_t RewardedAdsShownCount = 0;
    /// How often each counted analytics event has been tracked.
    std::map<std::string, std::int32_t> EventAccumulatedCounts;
    std::int32_t RewardedAdsForSkipCounter = 0;
    /// Unix seconds.
    std::int64_t LastRewardedAdTimestamp = 0;
};

} // namespace Quillane::Core::StateManagement
