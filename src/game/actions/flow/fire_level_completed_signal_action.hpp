#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions {

/// Completes the level, with the owner's object id as the goal that was reached.
class FireLevelCompletedSignalDataSO : public Data::BaseActionDataSO {
public:
    IAction& CreateAction(GameObject& owner) const override;
};

} // namespace Quillane::Core::Actions
