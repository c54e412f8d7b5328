/*
 * Switches a movement component off and, when the delay is above zero, on again afterwards.
 * Execute finds the component once and hands it to a coroutine, which completes the action only
 * after the delay, so that a sequence is held up for that long.
 */
#include "game/actions/flow/disable_player_input_action.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"
#include "game/actions/level_action.hpp"

namespace Quillane::Core::Actions {
namespace {

class DisablePlayerInputAction final : public ActionOf<PlayerControl::DisablePlayerInputDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        if (const Ref<Player::PlayerMovement> movement = FindMovement()) {
            Disable(movement);
            return;
        }
        Engine::Log::Warning(
            "[DisablePlayerInputAction] PlayerMovement component not found. Action cannot disable player input.", this);
        Complete();
    }

private:
    Ref<Player::PlayerMovement> FindMovement() const {
        if (_data->TargetPlayerMovementComponent) {
            return _data->TargetPlayerMovementComponent;
        }
        auto* own = GetComponent<Player::PlayerMovement>();
        // The owner's own component wins; with neither that nor a parent to search under, the
        // result is null.
        return own || !Object().Parent() ? own : Object().Parent()->GetComponentInChildren<Player::PlayerMovement>();
    }

    // The handle is taken by value, so that the coroutine keeps its own copy across the wait.
    Routine Disable(Ref<Player::PlayerMovement> movement) {
        Switch(*movement, false);
        // With a delay of 2 the controls are off for two seconds; with 0 or less they stay off.
        if (_data->ReEnableDelay > 0) {
            co_await Engine::WaitForSeconds(_data->ReEnableDelay);
            // The component may have been destroyed during the wait.
            if (movement) {
                Switch(*movement, true);
            }
        }
        Complete();
    }

    static void Switch(Player::PlayerMovement& movement, bool isOn) {
        movement.SetEnabled(isOn);
        Engine::Log::Info(fmt::format("[DisablePlayerInputAction] PlayerMovement component {} for object '{}'.",
                                      isOn ? "re-enabled" : "disabled", movement.Name()));
    }
};

} // namespace

void PlayerControl::DisablePlayerInputDataSO::Describe(Fields& fields) {
    fields("targetPlayerMovementComponent", TargetPlayerMovementComponent);
    fields("reEnableDelay", ReEnableDelay);
}

IAction& PlayerControl::DisablePlayerInputDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<DisablePlayerInputAction>(*this);
}

} // namespace Quillane::Core::Actions
