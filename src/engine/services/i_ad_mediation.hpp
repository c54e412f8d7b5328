#pragma once

#include "engine/core/event.hpp"

#include <string>

namespace Engine {

/// An ad that has loaded.
struct AdInfo {
    std::string AdUnitId;
    std::string Network;

    std::string ToString() const { return "[unit: " + AdUnitId + ", network: " + Network + "]"; }
};

/// The results of loading one kind of ad. The first argument of each is the unit id that was asked for.
struct AdLoadEvents {
    Event<const std::string&, const AdInfo&> Loaded;
    /// The second argument says why.
    Event<const std::string&, const std::string&> LoadFailed;
};

/// Loads ads: `Global<IAdMediation>()`. Each request is answered by an event in a later frame.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// Answers `Initialize`.
    Event<> Ready;
    AdLoadEvents Rewarded;
    AdLoadEvents Interstitial;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize() = 0;
    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    /// Opens a page, over the game, that shows the service's state.
    virtual void ShowDebugger() = 0;
};

} // namespace Engine
