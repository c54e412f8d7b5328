/*
 * Sets a trigger on an animator and then keeps the action open for the time given in the record.
 * The animator's progress is not watched, so the duration has to be matched to the animation by
 * whoever writes the record.
 */
#include "game/actions/flow/play_animation_action.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"
#include "game/actions/level_action.hpp"

namespace Quillane::Core::Actions {
namespace {

class PlayAnimationAction final : public ActionOf<PlayAnimationActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override { Play(); }

private:
    Routine Play() {
        const Ref animator = _data->TargetAnimator ? _data->TargetAnimator.Get() : GetComponent<Engine::Animator>();
        if (!animator || _data->TriggerName.empty()) {
            Engine::Log::Warning(
                "[PlayAnimationAction] No Animator found or TriggerName is empty. Action cannot be executed.", this);
            // With no animation to wait for, it completes without spending the duration.
            Complete();
            co_return;
        }
        animator->SetTrigger(_data->TriggerName);
        Engine::Log::Info(fmt::format("[PlayAnimationAction] Playing animation trigger '{}' on object '{}'.",
                                      _data->TriggerName, animator->Name()));
        // With 1.5 the action completes a second and a half after the trigger; with 0 or less it
        // does not wait, and the next action can start while the animation plays.
        if (_data->AnimationDuration > 0) {
            co_await Engine::WaitForSeconds(_data->AnimationDuration);
        }
        Complete();
    }
};

} // namespace

void PlayAnimationActionDataSO::Describe(Fields& fields) {
    fields("targetAnimator", TargetAnimator);
    fields("triggerName", TriggerName);
    fields("animationDuration", AnimationDuration);
}

IAction& PlayAnimationActionDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<PlayAnimationAction>(*this);
}

} // namespace Quillane::Core::Actions
