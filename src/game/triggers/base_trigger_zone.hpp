#pragma once

#include "engine/core/enum_names.hpp"
#include "game/triggers/base_signal_so.hpp"
#include "game/utils/game_constants.hpp"

#include <string>
#include <vector>

namespace Quillane::Core::Triggers {

/// `OnEnterFromBelow` asks for a body that is below the zone's position and rising.
enum class EActivationCondition { OnEnter, OnEnterFromBelow };

constexpr auto EnumNames(EActivationCondition) {
    return Engine::Names("OnEnter", "OnEnterFromBelow");
}

/// An area that fires some time after an object with its tag has entered. Entries in between are ignored.
class BaseTriggerZone : public Component {
public:
    using SignalList = std::vector<Ref<Signals::ScriptableObjects::BaseSignalSO>>;

    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Fields& fields) override;

    /// An entry may be empty.
    const SignalList& GetSignalsToFire() const { return _signalsToFire; }

protected:
    /// At the entry, before the delay.
    virtual void OnActivated() {}
    virtual void Fire() = 0;

    bool IsSwapTrigger() const { return _isSwapTrigger; }
    void RequestSwap() const;
    void FireSignals() const;

private:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    bool MeetsCondition(const Engine::Collider& other) const;
    Routine FireAfterDelay();

    std::string _targetTag = GameConstants::Tags::PLAYER;
    bool _fireOnce = true;
    EActivationCondition _activationCondition = EActivationCondition::OnEnter;
    /// Seconds; even 0 lasts a frame.
    float _delay = 0;
    SignalList _signalsToFire;
    bool _isSwapTrigger = false;
    Ref<GameObject> _swapTarget;

    SignalBus* _signalBus = nullptr;
    Routine _firing;
    bool _hasFired = false;
};

} // namespace Quillane::Core::Triggers
