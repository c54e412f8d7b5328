#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions {

/// Takes the first object that is tagged as the player out of play.
class DeactivatePlayerActionDataSO : public Data::BaseActionDataSO {
public:
    IAction& CreateAction(GameObject& owner) const override;
};

} // namespace Quillane::Core::Actions
