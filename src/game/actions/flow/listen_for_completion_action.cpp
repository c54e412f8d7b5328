/*
 * Subscribes when it executes and stays incomplete until the awaited object reports a finished
 * run, then fires the activation of the other object and completes. Meanwhile it holds back the
 * next action of a sequence, or the next block when it runs in parallel. A completion reported
 * before it executes goes unnoticed.
 */
#include "game/actions/flow/listen_for_completion_action.hpp"

#include "engine/core/log.hpp"
#include "game/actions/level_action.hpp"
#include "game/signals/signals.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core::Actions {
namespace {

class ListenForCompletionAction final : public ActionOf<Data::ListenForCompletionActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

    void Execute() override {
        _subscriptions.Add(_signalBus->Subscribe<BehaviorExecutionCompleteSignal>(
            {this, &ListenForCompletionAction::OnBehaviorComplete}));
    }

private:
    void OnBehaviorComplete(const BehaviorExecutionCompleteSignal& signal) {
        // Runs of other objects are reported with the same signal type, so the subscription stays
        // until the id matches.
        if (signal.CompletedObjectID != _data->ObjectIDToListenFor) {
            return;
        }
        // Before the activation, which may bring about the same completion again.
        _subscriptions.Dispose();
        Engine::Log::Info(fmt::format("'{}' detected completion of '{}', activating '{}'.", Name(),
                                      signal.CompletedObjectID, _data->ObjectIDToActivate));
        _signalBus->Fire(ActivateObjectSignal{.TargetObjectID = _data->ObjectIDToActivate});
        // Follows the activation, so that the next action or block starts only after that has been
        // sent.
        Complete();
    }

    SignalBus* _signalBus = nullptr;
};

} // namespace

void Data::ListenForCompletionActionDataSO::Describe(Fields& fields) {
    fields("objectIDToListenFor", ObjectIDToListenFor);
    fields("objectIDToActivate", ObjectIDToActivate);
}

IAction& Data::ListenForCompletionActionDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<ListenForCompletionAction>(*this);
}

} // namespace Quillane::Core::Actions
