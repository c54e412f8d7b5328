#pragma once

#include "game/utils/engine_names.hpp"

namespace Quillane::World {

/// Base of the objects that answer the player's coming and going. It makes its object's collider a trigger.
class PlayerZone : public Component {
public:
    void ConstructBase(SignalBus& signalBus) { _signalBus = &signalBus; }

protected:
    void Awake() override;

    /// `player` is whatever is tagged as the player, which a controlled object is too.
    virtual void OnPlayerEnter(GameObject& player) = 0;
    virtual void OnPlayerExit(GameObject& /*player*/) {}

    SignalBus* _signalBus = nullptr;

private:
    void OnTriggerEnter(Engine::Collider& other) final;
    void OnTriggerExit(Engine::Collider& other) final;
};

} // namespace Quillane::World
