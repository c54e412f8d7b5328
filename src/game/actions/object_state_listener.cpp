#include "game/actions/object_state_listener.hpp"

#include "engine/async/wait.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {

void ObjectStateListener::Describe(Fields& fields) {
    fields("triggerCondition", _triggerCondition);
    fields("objectToListenFor", _objectToListenFor);
    fields("activationDelay", _activationDelay);
    fields("destroyAfterFired", _destroyAfterFired);
}

void ObjectStateListener::OnEnable() {
    if (!_objectToListenFor || !_selfToActivate) {
        return;
    }
    _activationSubscription =
        _triggerCondition == ETriggerCondition::OnCompletion
            ? _objectToListenFor->OnBehaviorComplete.Add({this, &ObjectStateListener::HandleEvent})
            : _signalBus->Subscribe<ActivateObjectSignal>({this, &ObjectStateListener::OnActivateSignal});
}

void ObjectStateListener::OnActivateSignal(const ActivateObjectSignal& signal) {
    if (_objectToListenFor && _objectToListenFor->IsNamedBy(signal.TargetObjectID)) {
        HandleEvent();
    }
}

Routine ObjectStateListener::HandleEvent() {
    Log::Info(fmt::format("'{}' received signal from '{}' (Condition: {}). Waiting for {}s.", Name(),
                          _objectToListenFor->Name(), Engine::NameOf(_triggerCondition), _activationDelay));
    // An activation that has led straight back here goes on in the next frame, or this one would never end.
    if (_activationDelay > 0 || _isActivating) {
        co_await Engine::WaitForSeconds(_activationDelay);
    }
    Log::Info(fmt::format("Wait completed. Activating '{}'.", _selfToActivate->GetObjectID()));
    if (_destroyAfterFired) {
        // Before the signal, or two objects that listen for each other would never stop.
        SetEnabled(false);
        Remove();
    }
    _isActivating = true;
    _signalBus->Fire(ActivateObjectSignal{.TargetObjectID = _selfToActivate->GetObjectID()});
    _isActivating = false;
}

} // namespace Quillane
