#pragma once

#include "game/input/player_input_actions.hpp"
#include "game/utils/engine_names.hpp"

#include <optional>

namespace Quillane::Core::Input {

/// The one shared record through which keys and touches reach the game.
class InputReader final : public Record, public PlayerInputActions::IPlayerActions {
public:
    /// The direction that is held from now on, no longer than 1.
    Engine::Event<Vec2> MoveEvent;
    Engine::Event<> JumpEvent;

    // For sources other than the keys.

    void InvokeMove(Vec2 direction) const { MoveEvent.Raise(direction); }
    void InvokeJump() const { JumpEvent.Raise(); }

    void OnMove(const Engine::InputActionContext& context) override;
    void OnJump(const Engine::InputActionContext& context) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<PlayerInputActions> _inputActions;
};

} // namespace Quillane::Core::Input
