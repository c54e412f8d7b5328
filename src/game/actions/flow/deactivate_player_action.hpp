#pragma once

#include "game/actions/action_data.hpp"

namespace Quillane::Core::Actions {

/// Takes the first object that is tagged as the player out of play.
class DeactivatePlayerActionDataSO : public Data::BaseActionDataSO {
public:
    IAction& CreateAction(GameObject& owner) const override;
};

} // namespace Quillane::Core::Actions
