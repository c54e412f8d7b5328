#pragma once

#include "game/actions/i_action.hpp"
#include "game/utils/engine_names.hpp"

#include <deque>
#include <vector>

namespace Quillane::Core::Actions {

/// Runs actions one after another. Any of them, and any handler, may destroy it.
class ActionSequencer : public Engine::Tracked {
public:
    explicit ActionSequencer(const std::vector<Ref<IAction>>& actions) : _actionQueue(actions.begin(), actions.end()) {}

    /// Does nothing when there are no actions.
    void StartSequence();

    Engine::Event<> OnSequenceComplete;

private:
    void ExecuteNextAction();
    void HandleActionComplete();

    /// The actions that have yet to start.
    std::deque<Ref<IAction>> _actionQueue;
    Ref<IAction> _currentAction;
};

} // namespace Quillane::Core::Actions
