#pragma once

#include "engine/di/entry_points.hpp"
#include "game/monetization/ad_flow_manager.hpp"
#include "game/popups/ui_popup_registry_so.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"

#include <string_view>

namespace Quillane::Core {

/// Brings up the death screen when a death has played out, and the pause menu on request. It goes with its level.
class LevelUIManager final : public Engine::Tracked, public Engine::IInitializable, public Engine::IDisposable {
public:
    LevelUIManager(SignalBus& signalBus, PopupManagement::UIPopupRegistrySO& popupRegistry,
                   AdFlowManager& adFlowManager)
        : _signalBus(signalBus), _popupRegistry(popupRegistry), _adFlowManager(adFlowManager) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

private:
    void OnPlayerDeathSequenceCompleted(const PlayerDeathSequenceCompletedSignal& signal);
    void OnPauseRequested(const PauseRequestedSignal& signal);
    void Show(Ref<PopupManagement::PopupRequestSO> request, std::string_view requestName) const;

    SignalBus& _signalBus;
    PopupManagement::UIPopupRegistrySO& _popupRegistry;
    AdFlowManager& _adFlowManager;
    SubscriptionList _subscriptions;
};

} // namespace Quillane::Core
