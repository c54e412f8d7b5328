/*
 * Connects a component to the signal bus while it is enabled, passing an activation signal that
 * names its id on to the derived class.
 */
#include "game/actions/activatable_behaviour.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {

void ActivatableBehaviour::Describe(Fields& fields) {
    fields("objectID", _objectID);
}

// The bus must have been supplied through Construct by now.
void ActivatableBehaviour::OnEnable() {
    _signalBus->Subscribe<ActivateObjectSignal>({this, &ActivatableBehaviour::OnActivateSignal});
}

void ActivatableBehaviour::OnDisable() {
    // Names the same receiver and method as OnEnable did.
    _signalBus->Unsubscribe<ActivateObjectSignal>({this, &ActivatableBehaviour::OnActivateSignal});
}

void ActivatableBehaviour::OnActivateSignal(const ActivateObjectSignal& signal) {
    if (IsNamedBy(signal.TargetObjectID)) {
        Engine::Log::Info(fmt::format("'{}' received activation signal.", _objectID), this);
        OnActivate();
    }
}

} // namespace Quillane
