#pragma once

#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Kills the player who touches its collider, be that solid or a trigger.
class Hazard : public Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void Hurt(GameObject& object) const;

    SignalBus* _signalBus = nullptr;
};

} // namespace Quillane
