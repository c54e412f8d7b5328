/*
 * Asks for a popup over the signal bus and stays incomplete until a closing signal for the same
 * request comes back, which holds up the actions or blocks that follow while the popup is open. It
 * never touches the popup itself, so something else on the bus has to show it and report its
 * closing.
 */
#include "game/actions/flow/show_level_complete_ui_action.hpp"

#include "game/actions/level_action.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core::Actions {
namespace {

class ShowLevelCompleteUIAction final : public ActionOf<ShowLevelCompleteUIDataSO> {
public:
    using ActionOf::ActionOf;

    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

    void Execute() override {
        const Ref<PopupManagement::PopupRequestSO> request = _data->LevelCompletePopupRequest;
        if (!request) {
            Log::Warning(
                "[ShowLevelCompleteUIAction] Level Complete Popup Request is not assigned. Action cannot display UI.",
                this);
            // Without a request no closing could ever match, and the action would wait forever.
            Complete();
            return;
        }
        // Subscribed before the request is fired, so that a popup closed during that call is not
        // missed.
        _subscriptions.Add(_signalBus->Subscribe<ClosePopupSignal>({this, &ShowLevelCompleteUIAction::OnPopupClosed}));
        _signalBus->Fire(ShowPopupSignal{.PopupData = request});
        Log::Info(fmt::format("[ShowLevelCompleteUIAction] Fired ShowPopupSignal for '{}'.", request->Name()));
    }

private:
    void OnPopupClosed(const ClosePopupSignal& signal) {
        // Other popups can close in the meantime; only the one asked for here counts.
        if (signal.PopupData != _data->LevelCompletePopupRequest) {
            return;
        }
        Log::Info(fmt::format("[ShowLevelCompleteUIAction] Detected closure of popup '{}'. Completing action.",
                              signal.PopupData->Name()));
        // Dropped before completing, so that a later closing of the same popup cannot complete the
        // action again.
        _subscriptions.Dispose();
        Complete();
    }

    SignalBus* _signalBus = nullptr;
};

} // namespace

void ShowLevelCompleteUIDataSO::Describe(Fields& fields) {
    fields("levelCompletePopupRequest", LevelCompletePopupRequest);
}

IAction& ShowLevelCompleteUIDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<ShowLevelCompleteUIAction>(*this);
}

} // namespace Quillane::Core::Actions
