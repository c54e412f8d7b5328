#pragma once

#include "engine/content/fields.hpp"
#include "game/actions/i_action.hpp"
#include "game/blackboard/blackboard_value.hpp"
#include "game/utils/engine_names.hpp"

#include <vector>

namespace Quillane::Core::Actions {

namespace Data {

/// What an author writes to ask for an action.
class BaseActionDataSO : public Record {
public:
    /// Adds a new action of its kind to `owner`, which owns it. The action has yet to be injected.
    virtual IAction& CreateAction(GameObject& owner) const = 0;
};

} // namespace Data

/// Adds and injects an action for each record that is not empty.
std::vector<Ref<IAction>> CreateActions(const ActionList& records, GameObject& owner, Engine::Resolver& resolver);

} // namespace Quillane::Core::Actions
