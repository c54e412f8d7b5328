/*
 * The completion of one action starts the next, so an action that completes inside Execute starts
 * its successor within the same call.
 */
#include "game/actions/action_sequencer.hpp"

#include "game/utils/log.hpp"

namespace Quillane::Core::Actions {

void ActionSequencer::StartSequence() {
    if (!_actionQueue.empty()) {
        ExecuteNextAction();
    }
}

void ActionSequencer::ExecuteNextAction() {
    _currentAction = _actionQueue.front();
    _actionQueue.pop_front();
    _currentAction->OnActionComplete().Add({this, &ActionSequencer::HandleActionComplete});
    // Kept last, since the action may complete here and destroy this sequencer.
    _currentAction->Execute();
}

void ActionSequencer::HandleActionComplete() {
    if (!_actionQueue.empty()) {
        ExecuteNextAction();
        return;
    }
    Log::Info("[ActionSequencer] Action sequence completed!");
    OnSequenceComplete.Raise();
}

} // namespace Quillane::Core::Actions
