/*
 * Selecting a behaviour and running it are separate steps: Awake and the change signal only store
 * an index, while Start, the activation signal or a direct call begins a run with the index stored
 * by then. A run lives in its executor, and its end is reported first through the object's own
 * event and then on the signal bus.
 */
#include "game/actions/activatable_object.hpp"

#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::World {

void ActivatableObject::Construct(SignalBus& signalBus, Utils::IDManager& idManager, Engine::Resolver& resolver) {
    _signalBus = &signalBus;
    _idManager = &idManager;
    _resolver = &resolver;
}

void ActivatableObject::Describe(Fields& fields) {
    fields("objectID", _objectID);
    fields("pathID", _pathID);
    fields("activateOnStart", _activateOnStart);
    fields("behaviors", _behaviors);
    fields("startingBehaviorIndex", _startingBehaviorIndex);
}

void ActivatableObject::SetObjectID(std::string newID) {
    _objectID = std::move(newID);
    // Before Construct there is no manager yet; Awake then registers whatever id is set by that
    // time.
    if (_idManager) {
        _idManager->RegisterID(_objectID);
    }
}

void ActivatableObject::ChangeBehavior(int newIndex) {
    // With three behaviours, 0 to 2 are accepted, while -1 or 3 leaves the earlier selection in
    // place.
    if (newIndex < 0 || newIndex >= std::ssize(_behaviors)) {
        Log::Warning(fmt::format("Index {} not suitable '{}'.", newIndex, _objectID), this);
        return;
    }
    _currentBehaviorIndex = newIndex;
}

void ActivatableObject::InitializeAndExecuteBehavior() {
    EndRun();
    const Ref<Core::ActivatableBehaviorSO> behavior =
        _currentBehaviorIndex < 0 ? nullptr : _behaviors[_currentBehaviorIndex];
    // With nothing selected, or an empty entry in the list, the old run has still been ended.
    if (!behavior) {
        return;
    }
    _activeExecutor =
        std::make_unique<Core::Actions::BehaviorExecutor>(behavior->ExecutionBlocks, Object(), *_resolver);
    // Added before Start, which can finish the whole run before it returns.
    _activeExecutor->OnExecutionComplete.Add({this, &ActivatableObject::OnRunComplete});
    _activeExecutor->Start();
}

void ActivatableObject::Awake() {
    _idManager->RegisterID(_objectID);
    ChangeBehavior(_startingBehaviorIndex);
}

void ActivatableObject::OnEnable() {
    _subscriptions.Add(_signalBus->Subscribe<ActivateObjectSignal>({this, &ActivatableObject::OnActivateSignal}));
    _subscriptions.Add(
        _signalBus->Subscribe<ChangePlatformBehaviorSignal>({this, &ActivatableObject::OnChangeBehaviorSignal}));
}

void ActivatableObject::Start() {
    // Relies on the selection made in Awake; an index that was refused there leaves -1, and
    // nothing runs.
    if (_activateOnStart) {
        InitializeAndExecuteBehavior();
    }
}

void ActivatableObject::OnActivateSignal(const ActivateObjectSignal& signal) {
    if (IsNamedBy(signal.TargetObjectID)) {
        Log::Info(fmt::format("'{}' received activation signal, executing behavior.", _objectID), this);
        InitializeAndExecuteBehavior();
    }
}

void ActivatableObject::OnChangeBehaviorSignal(const ChangePlatformBehaviorSignal& signal) {
    if (IsNamedBy(signal.TargetObjectID)) {
        ChangeBehavior(signal.NewBehaviorIndex);
    }
}

void ActivatableObject::EndRun() {
    // Goes first, so that an action that completes while it is being ended cannot start another
    // block of the old run.
    _activeExecutor.reset();
    for (const auto& component : Object().Components()) {
        if (auto* action = dynamic_cast<Core::Actions::IAction*>(component.get())) {
            action->End();
        }
    }
}

void ActivatableObject::OnRunComplete() {
    OnBehaviorComplete.Raise();
    Log::Info("Behavior execution completed.", this);
    // Without an id there is nothing for a listener to match, so only the event is raised.
    if (!_objectID.empty()) {
        _signalBus->Fire(BehaviorExecutionCompleteSignal{.CompletedObjectID = _objectID});
    }
}

} // namespace Quillane::World
