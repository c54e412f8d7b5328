#pragma once

#include "engine/core/ref.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// What the player has agreed to; unset where nothing is known.
struct AttributionConsent {
    std::optional<bool> IsSubjectToGdpr;
    std::optional<bool> HasConsentForDataUsage;
    std::optional<bool> HasConsentForAdsPersonalization;
    std::optional<bool> HasConsentForAdStorage;
};

/// Names with their texts, in the order in which they were added.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

/// Hears where an installation, or one opening of the game, came from.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Ties events to the source of the installation: `Global<IAttribution>()`.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetConsent(const AttributionConsent& consent) = 0;
    virtual void SetDebugLogging(bool isOn) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& appId,
                            Ref<IConversionListener> listener) = 0;
    virtual void Start() = 0;
    /// An event that is sent before `Start` waits for it.
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    /// Writes a line of the debug log, if that is on.
    virtual void DebugLog(std::string_view method, std::string_view text) = 0;
};

} // namespace Engine
