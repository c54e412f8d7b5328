/*
 * Hands the owner's transform and the target position to the physics engine's teleport and
 * completes in the same call, without a routine or a tween, so there is no state to keep between
 * calls.
 */
#include "game/actions/motion/teleport_action.hpp"

#include "engine/physics/physics.hpp"
#include "game/actions/level_action.hpp"

namespace Quillane::Core::Actions {
namespace {

class TeleportAction final : public ActionOf<TeleportActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        Engine::Physics::Teleport(GetTransform(), _data->TargetPosition);
        Complete();
    }
};

} // namespace

void TeleportActionDataSO::Describe(Fields& fields) {
    fields("targetPosition", TargetPosition);
}

IAction& TeleportActionDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<TeleportAction>(*this);
}

} // namespace Quillane::Core::Actions
