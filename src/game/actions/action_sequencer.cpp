#include "game/actions/action_sequencer.hpp"

#include "game/utils/log.hpp"

namespace Quillane::Core::Actions {

void ActionSequencer::StartSequence() {
    if (!_actions.empty()) {
        ExecuteNextAction();
    }
}

void ActionSequencer::ExecuteNextAction() {
    IAction& action = *_actions[_startedCount++];
    action.OnActionComplete().Add({this, &ActionSequencer::HandleActionComplete});
    action.Execute();
}

void ActionSequencer::HandleActionComplete() {
    if (_startedCount < _actions.size()) {
        ExecuteNextAction();
        return;
    }
    Log::Info("[ActionSequencer] Action sequence completed!");
    OnSequenceComplete.Raise();
}

} // namespace Quillane::Core::Actions
