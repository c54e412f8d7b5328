/*
 * Completes after the record's number of seconds, by way of a coroutine that Execute starts and
 * does not wait for.
 */
#include "game/actions/flow/wait_action.hpp"

#include "engine/async/wait.hpp"
#include "game/actions/level_action.hpp"

namespace Quillane::Core::Actions {
namespace {

class WaitAction final : public ActionOf<WaitActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override { Wait(); }

private:
    Routine Wait() {
        // End stops the routine during this wait, so an ended action does not get to Complete.
        co_await Engine::WaitForSeconds(_data->WaitDuration);
        Complete();
    }
};

} // namespace

void WaitActionDataSO::Describe(Fields& fields) {
    fields("waitDuration", WaitDuration);
}

IAction& WaitActionDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<WaitAction>(*this);
}

} // namespace Quillane::Core::Actions
