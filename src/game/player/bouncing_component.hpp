#pragma once

#include "engine/physics/rigidbody.hpp"
#include "game/player/strategies/i_movement_strategy.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Player {

class GroundMovement;

/// Base of a component that lets jump pads throw its object's body. The subclass subscribes `OnBounceRequested`, and
/// calls this `Awake` from its own.
class BouncingComponent : public Component {
public:
    /// Ignores a bounce for another object. A new bounce replaces one that is under way.
    void OnBounceRequested(const BounceRequestedSignal& signal);

protected:
    void Awake() override;

    /// The undecorated strategy that moves this object's body now, or null. It is told of the sideways push, and asked
    /// for the gravity that the bounce leaves behind.
    virtual IMovementStrategy* StrategyOfBody() const = 0;

    /// Missing on an object that has no body.
    Ref<Engine::Rigidbody> _rigidbody;

private:
    Routine Bounce(BounceRequestedSignal signal);
    void RestoreGravity() const;
    void EndPush();

    float _originalGravityScale = 1;
    Routine _bounce;
    Ref<GroundMovement> _pushed;
};

} // namespace Quillane::Player
