/*
 * Announces on the signal bus that the level is completed and then completes the action in the
 * same call, without waiting for any answer.
 */
#include "game/actions/flow/fire_level_completed_signal_action.hpp"

#include "engine/core/log.hpp"
#include "game/actions/activatable_object.hpp"
#include "game/actions/level_action.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core::Actions {
namespace {

class FireLevelCompletedSignalAction final : public ActionOf<FireLevelCompletedSignalDataSO> {
public:
    using ActionOf::ActionOf;

    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

    void Execute() override {
        Engine::Log::Info("[FireLevelCompletedSignalAction] Firing LevelCompletedSignal...");
        LevelCompletedSignal signal;
        // An owner without this component still completes the level, but GoalID keeps its default.
        if (auto* owner = GetComponent<World::ActivatableObject>()) {
            // Called before the signal is fired, so that the object can act before the listeners
            // do.
            owner->OnCompletingLevel();
            signal.GoalID = owner->GetObjectID();
        }
        _signalBus->Fire(signal);
        Complete();
    }

private:
    SignalBus* _signalBus = nullptr;
};

} // namespace

IAction& FireLevelCompletedSignalDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<FireLevelCompletedSignalAction>(*this);
}

} // namespace Quillane::Core::Actions
