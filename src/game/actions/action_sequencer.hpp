#pragma once

#include "game/actions/action.hpp"
#include "game/utils/engine_names.hpp"

#include <vector>

namespace Quillane::Core::Actions {

/// Runs actions one after another. Any of them, and any handler, may destroy it.
class ActionSequencer : public Engine::Tracked {
public:
    explicit ActionSequencer(std::vector<Ref<IAction>> actions) : _actions(std::move(actions)) {}

    /// Does nothing when there are no actions.
    void StartSequence();

    Engine::Event<> OnSequenceComplete;

private:
    void ExecuteNextAction();
    void HandleActionComplete();

    std::vector<Ref<IAction>> _actions;
    std::size_t _startedCount = 0;
};

} // namespace Quillane::Core::Actions
