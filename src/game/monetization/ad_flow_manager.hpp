#pragma once

#include "engine/di/entry_points.hpp"
#include "game/consent/consent_manager.hpp"
#include "game/monetization/i_remote_config_service.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"

#include <functional>

namespace Quillane {

/// The step between a death and the death screen. It also marks the first launch, and refreshes the remote values at
/// every change of focus.
class AdFlowManager final : public Engine::Tracked, public Engine::IInitializable, public Engine::IDisposable {
public:
    AdFlowManager(SignalBus& signalBus, Core::Monetization::IRemoteConfigService& remoteConfigService,
                  Core::Monetization::ConsentManager& consentManager);

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

    /// No ad is shown: `onAdFlowCompleted`, which may be empty, has run when this returns.
    void TryShowInterstitialAd(const std::function<void()>& onAdFlowCompleted) const;

    /// Set from a level skip until the next scene has loaded.
    bool IsAdFlowSuppressed() const { return _isAdFlowSuppressed; }
    void SetIsAdFlowSuppressed(bool isSuppressed) { _isAdFlowSuppressed = isSuppressed; }

private:
    void OnMainMenuReady(const MainMenuReadySignal& signal);
    void OnApplicationFocusChanged(bool hasFocus);

    Core::Monetization::IRemoteConfigService& _remoteConfigService;
    Core::Monetization::ConsentManager& _consentManager;
    SubscriptionList _subscriptions;
    bool _isAdFlowSuppressed = false;
    bool _isFirstLaunch = true;
};

} // namespace Quillane
