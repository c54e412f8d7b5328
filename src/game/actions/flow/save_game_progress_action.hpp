#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions::Game {

/// Notes the current scene as completed in the save file, with the one that follows it.
class SaveGameProgressDataSO : public Data::BaseActionDataSO {
public:
    IAction& CreateAction(GameObject& owner) const override;
};

} // namespace Quillane::Core::Actions::Game
