/*
 * Makes the owner's body kinematic when the action is created, then after a delay makes it
 * dynamic, pushes it once and completes.
 */
#include "game/actions/motion/falling_action.hpp"

#include "engine/async/wait.hpp"
#include "game/actions/level_action.hpp"

namespace Quillane::Core::Actions {
namespace {

class FallingAction final : public ActionOf<Data::FallingActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override { Fall(); }

private:
    Routine Fall() {
        co_await Engine::WaitForSeconds(_data->DelayBeforeFalling);
        if (auto* body = GetComponent<Engine::Rigidbody>()) {
            // Comes before the force, because a kinematic body does not respond to forces.
            body->SetKinematic(false);
            // The length of ForceDirection does not count: {0, -1} and {0, -5} with a magnitude of
            // 10 both push with {0, -10}.
            body->AddForce(Engine::Normalized(_data->ForceDirection) * _data->ForceMagnitude, _data->ForceMode);
        }
        Complete();
    }
};

} // namespace

void Data::FallingActionDataSO::Describe(Fields& fields) {
    fields("delayBeforeFalling", DelayBeforeFalling);
    fields("forceDirection", ForceDirection);
    fields("forceMagnitude", ForceMagnitude);
    fields("forceMode", ForceMode);
}

IAction& Data::FallingActionDataSO::CreateAction(GameObject& owner) const {
    // Done here rather than in Execute, so that the body is already held before the delay starts.
    auto& body = owner.GetOrAddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetVelocity(Vec2(0));
    return owner.AddComponent<FallingAction>(*this);
}

} // namespace Quillane::Core::Actions
