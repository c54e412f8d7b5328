#pragma once

#include "game/actions/base_action_data_so.hpp"
#include "game/utils/engine_names.hpp"

#include <string>
#include <vector>

namespace Quillane::Core {

namespace Actions {

/// Actions that run all at once or one after another. A behaviour's next block starts when they have all completed.
struct ExecutionBlock {
    enum class EExecutionMode { Parallel, Sequence };
    friend constexpr auto EnumNames(EExecutionMode) { return Engine::Names("Parallel", "Sequence"); }

    /// A note for authors.
    std::string Description;
    EExecutionMode Mode = EExecutionMode::Parallel;
    ActionList Actions;
};

/// Written as one action, as a list of actions that run at once, or in full: `{mode: Sequence, actions: [...]}`.
void Read(const Engine::Field& field, ExecutionBlock& block);

} // namespace Actions

/// What an `ActivatableObject` does when it is set off.
class ActivatableBehaviorSO : public Record {
public:
    void Describe(Fields& fields) override { fields("executionBlocks", ExecutionBlocks); }

    std::vector<Actions::ExecutionBlock> ExecutionBlocks;
};

} // namespace Quillane::Core
