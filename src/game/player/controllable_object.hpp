#pragma once

#include "game/player/i_controllable.hpp"

namespace Quillane::Core {

/// Offers its object, the player's own among them, to be steered with the first movement strategy on it.
class ControllableObject final : public Component, public IControllable {
public:
    Transform& GetTransform() const override { return Component::GetTransform(); }
    Ref<Player::IMovementStrategy> GetMovementStrategy() const override { return _movementStrategy; }
    void OnGainControl() override;
    void OnLoseControl() override;

    bool HasControl() const { return _hasControl; }

private:
    void Awake() override;

    Ref<Player::IMovementStrategy> _movementStrategy;
    bool _hasControl = false;
};

} // namespace Quillane::Core
