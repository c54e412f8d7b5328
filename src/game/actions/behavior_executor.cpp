#include "game/actions/behavior_executor.hpp"

#include "engine/core/log.hpp"

namespace Quillane::Core::Actions {

void BehaviorExecutor::ExecuteNextBlock() {
    if (_startedCount == _blocks.size()) {
        Engine::Log::Info("Behavior execution completed!");
        OnExecutionComplete.Raise();
        return;
    }
    const ExecutionBlock& block = _blocks[_startedCount++];
    std::vector<Ref<IAction>> actions = CreateActions(block.Actions, _owner, _resolver);
    if (actions.empty()) {
        ExecuteNextBlock();
    } else if (block.Mode == ExecutionBlock::EExecutionMode::Parallel) {
        ExecuteParallel(actions);
    } else {
        ExecuteSequence(std::move(actions));
    }
}

void BehaviorExecutor::ExecuteParallel(const std::vector<Ref<IAction>>& actions) {
    _pendingParallelActions = actions.size();
    const Ref run(this);
    for (const Ref<IAction>& action : actions) {
        action->OnActionComplete().Add({this, &BehaviorExecutor::HandleParallelActionComplete});
        action->Execute();
        if (!run) {
            return;
        }
    }
}

void BehaviorExecutor::ExecuteSequence(std::vector<Ref<IAction>> actions) {
    _sequencer.emplace(std::move(actions));
    _sequencer->OnSequenceComplete.Add({this, &BehaviorExecutor::ExecuteNextBlock});
    _sequencer->StartSequence();
}

void BehaviorExecutor::HandleParallelActionComplete() {
    if (--_pendingParallelActions == 0) {
        ExecuteNextBlock();
    }
}

} // namespace Quillane::Core::Actions
