/*
 * Looks the player up when the action executes, switches its object off and completes in the same
 * call, whether or not a player was found.
 */
#include "game/actions/flow/deactivate_player_action.hpp"

#include "engine/core/log.hpp"
#include "game/actions/level_action.hpp"
#include "game/utils/find_player.hpp"

namespace Quillane::Core::Actions {
namespace {

class DeactivatePlayerAction final : public ActionOf<DeactivatePlayerActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        if (GameObject* player = FindPlayer()) {
            player->SetActive(false);
            Engine::Log::Info("[DeactivatePlayerAction] Player deactivated.");
        } else {
            Engine::Log::Warning(R"([DeactivatePlayerAction] No object tagged "Player" was found.)", this);
        }
        // Kept last, because completing can start the next action or block, or end the run.
        Complete();
    }
};

} // namespace

IAction& DeactivatePlayerActionDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<DeactivatePlayerAction>(*this);
}

} // namespace Quillane::Core::Actions
