/*
 * Moves through a behaviour's blocks by completion events. The actions of a block are created only
 * when its turn comes, and blocks that complete at once run nested inside Start.
 */
#include "game/actions/behavior_executor.hpp"

#include "engine/core/log.hpp"

namespace Quillane::Core::Actions {

void BehaviorExecutor::ExecuteNextBlock() {
    if (_blockQueue.empty()) {
        Engine::Log::Info("Behavior execution completed!");
        OnExecutionComplete.Raise();
        return;
    }
    // Taken off the queue before anything runs, because the calls below can come back into this
    // method.
    const ExecutionBlock block = std::move(_blockQueue.front());
    _blockQueue.pop_front();
    const std::vector<Ref<IAction>> actions = CreateActions(block.Actions, _owner, _resolver);
    // A block without actions would never report completion, so it is passed over.
    if (actions.empty()) {
        ExecuteNextBlock();
    } else if (block.Mode == ExecutionBlock::EExecutionMode::Parallel) {
        ExecuteParallel(actions);
    } else {
        ExecuteSequence(actions);
    }
}

void BehaviorExecutor::ExecuteParallel(const std::vector<Ref<IAction>>& actions) {
    _parallelActionsCompletedCount = 0;
    // Set before the first Execute: of three actions, two may complete at once, and only the third
    // completion brings the count to 3.
    _totalParallelActions = actions.size();
    const Ref run(this);
    for (const Ref<IAction>& action : actions) {
        action->OnActionComplete().Add({this, &BehaviorExecutor::HandleParallelActionComplete});
        action->Execute();
        // The action may have destroyed this executor, so no member may be touched after that.
        if (!run) {
            return;
        }
    }
}

void BehaviorExecutor::ExecuteSequence(const std::vector<Ref<IAction>>& actions) {
    _sequencer.emplace(actions);
    _sequencer->OnSequenceComplete.Add({this, &BehaviorExecutor::ExecuteNextBlock});
    _sequencer->StartSequence();
}

void BehaviorExecutor::HandleParallelActionComplete() {
    if (++_parallelActionsCompletedCount == _totalParallelActions) {
        ExecuteNextBlock();
    }
}

} // namespace Quillane::Core::Actions
