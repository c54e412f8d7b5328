#pragma once

#include "game/actions/action_sequencer.hpp"
#include "game/actions/activatable_behavior_so.hpp"

#include <deque>
#include <optional>
#include <vector>

namespace Quillane::Core::Actions {

/// One run of a behaviour. Destroying it ends the run, and may be done by the very actions that it is executing.
class BehaviorExecutor : public Engine::Tracked {
public:
    /// Its actions are added to `owner` and injected by `resolver`; both must outlive it.
    BehaviorExecutor(const std::vector<ExecutionBlock>& blocks, GameObject& owner, Engine::Resolver& resolver)
        : _blockQueue(blocks.begin(), blocks.end()), _owner(owner), _resolver(resolver) {}

    void Start() { ExecuteNextBlock(); }

    /// Raised when the last block has finished, which may be inside `Start`.
    Engine::Event<> OnExecutionComplete;

private:
    void ExecuteNextBlock();
    void ExecuteParallel(const std::vector<Ref<IAction>>& actions);
    void ExecuteSequence(const std::vector<Ref<IAction>>& actions);
    void HandleParallelActionComplete();

    /// The blocks that have yet to start.
    std::deque<ExecutionBlock> _blockQueue;
    GameObject& _owner;
    Engine::Resolver& _resolver;
    std::size_t _parallelActionsCompletedCount = 0;
    std::size_t _totalParallelActions = 0;
    std::optional<ActionSequencer> _sequencer;
};

} // namespace Quillane::Core::Actions
