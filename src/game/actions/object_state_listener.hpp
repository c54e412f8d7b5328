#pragma once

#include "game/actions/activatable_object.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Activates its own object, which must be activatable, some time after another has finished or has been activated.
class ObjectStateListener : public Component {
public:
    /// `OnActivation` hears activations by signal only.
    enum class ETriggerCondition { OnCompletion, OnActivation };
    friend constexpr auto EnumNames(ETriggerCondition) { return Engine::Names("OnCompletion", "OnActivation"); }

    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Fields& fields) override;

private:
    void Awake() override { _selfToActivate = &Require<Core::IActivatable>(); }
    void OnEnable() override;
    void OnDisable() override { _activationSubscription.Dispose(); }
    void OnActivateSignal(const ActivateObjectSignal& signal);
    /// Activates its object after the delay. Each event has a wait of its own.
    Routine HandleEvent();

    ETriggerCondition _triggerCondition = ETriggerCondition::OnCompletion;
    Ref<World::ActivatableObject> _objectToListenFor;
    /// Seconds.
    float _activationDelay = 0;
    bool _destroyAfterFired = true;

    SignalBus* _signalBus = nullptr;
    Subscription _activationSubscription;
    Ref<Core::IActivatable> _selfToActivate;
    bool _isActivating = false;
};

} // namespace Quillane
