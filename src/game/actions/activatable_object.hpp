#pragma once

#include "game/actions/behavior_executor.hpp"
#include "game/actions/i_activatable.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"
#include "game/utils/id_manager.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Quillane::World {

/// Runs one of its authored behaviours: when the level starts, when a signal names its id, or when it is asked to.
class ActivatableObject : public Component, public Core::IActivatable {
public:
    void Construct(SignalBus& signalBus, Utils::IDManager& idManager, Engine::Resolver& resolver);
    void Describe(Fields& fields) override;

    const std::string& GetObjectID() const override { return _objectID; }
    void SetObjectID(std::string newID) override;
    /// The path that its path action follows.
    const std::string& GetPathID() const { return _pathID; }

    /// Selects the behaviour to run next time; it starts nothing.
    void ChangeBehavior(int newIndex);
    /// Ends the run that is under way, with all that its actions are doing, and starts the selected behaviour.
    void InitializeAndExecuteBehavior();

    /// Called by its own behaviour just before that announces the level's completion.
    virtual void OnCompletingLevel() {}

    /// Raised when a run has finished its last block.
    Engine::Event<> OnBehaviorComplete;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Dispose(); }

    SignalBus* _signalBus = nullptr;
    /// Disposed when it is disabled.
    SubscriptionList _subscriptions;

private:
    void Start() override;
    void OnActivateSignal(const ActivateObjectSignal& signal);
    void OnChangeBehaviorSignal(const ChangePlatformBehaviorSignal& signal);
    void EndRun();
    void OnRunComplete();

    std::string _objectID;
    std::string _pathID;
    bool _activateOnStart = false;
    std::vector<Ref<Core::ActivatableBehaviorSO>> _behaviors;
    int _startingBehaviorIndex = 0;

    Utils::IDManager* _idManager = nullptr;
    Engine::Resolver* _resolver = nullptr;
    /// -1 until one has been selected.
    int _currentBehaviorIndex = -1;
    std::unique_ptr<Core::Actions::BehaviorExecutor> _activeExecutor;
};

} // namespace Quillane::World
