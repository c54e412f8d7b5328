#pragma once

#include "game/monetization/base_remote_config_so.hpp"

// Each key has plain values, whose initial state is the key's default, and a record that carries the same values.

namespace Quillane::Core::Monetization {

struct BaseRemoteConfig {
    virtual ~BaseRemoteConfig() = default;
    virtual RemoteFields ListFields() = 0;
};

struct RemoteAdConfig : BaseRemoteConfig {
    static constexpr const char* RemoteConfigKey = "feature_ads";
    RemoteFields ListFields() final;

    bool Enable = true;
    bool ShowAdOnFirstEvent = true;
    int Interval = 20;
    int DeathsToShow = 2;
    int Level = 2;
    int ConditionalLevel = 10;
    int ConditionalInterval = 45;
    int MaxInterstitialPerSession = 5;
    /// Consecutive deaths after which the HUD offers to skip the level. The game reads no other field.
    int DeathsForSkipButton = 2;
    float AdbreakDuration = 3;
    float AdbreakTimeout = 5;
};

struct RatingConfig : BaseRemoteConfig {
    static constexpr const char* RemoteConfigKey = "feature_rating";
    RemoteFields ListFields() final;

    bool Enable = true;
    int MinLevelToShow = 5;
    int LevelsBetweenPrompts = 10;
    int SessionCount = 3;
};

struct RemoteRewardedAdConfig : BaseRemoteConfig {
    static constexpr const char* RemoteConfigKey = "feature_rewarded_ads";
    RemoteFields ListFields() final;

    int RewardedAdsToSkip = 4;
    int SkipDurationInMinutes = 1440;
};

class RemoteRewardedAdConfigSO final : public BaseRemoteConfigSO, public RemoteRewardedAdConfig {
public:
    using BaseRemoteConfigSO::RemoteConfigKey;

    /// The key's default leaves it as it is.
    bool Enable = true;

private:
    RemoteFields TunedFields() override;
};

} // namespace Quillane::Core::Monetization

namespace Quillane {

class RemoteInterstitialAdConfigSO final : public BaseRemoteConfigSO, public Core::Monetization::RemoteAdConfig {
public:
    using BaseRemoteConfigSO::RemoteConfigKey;

private:
    Core::Monetization::RemoteFields TunedFields() override { return ListFields(); }
};

class RemoteRatingConfigSO final : public BaseRemoteConfigSO, public Core::Monetization::RatingConfig {
public:
    using BaseRemoteConfigSO::RemoteConfigKey;

private:
    Core::Monetization::RemoteFields TunedFields() override { return ListFields(); }
};

} // namespace Quillane
