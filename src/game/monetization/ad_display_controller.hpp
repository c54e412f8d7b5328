#pragma once

#include <functional>
#include <string_view>

namespace Quillane::Core::Monetization {

/// The step before a reward is granted: a skipped level, a skin from the shop or from a gift box.
class AdDisplayController {
public:
    /// No ad is shown: `onCompleted(true)` has run when this returns. `reward` names what the caller grants.
    void TryShowRewardedAd(const std::function<void(bool)>& onCompleted, std::string_view /*reward*/) const {
        onCompleted(true);
    }
};

} // namespace Quillane::Core::Monetization
