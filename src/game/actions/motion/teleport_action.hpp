#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions {

/// Puts the owner somewhere else at once.
class TeleportActionDataSO : public Data::BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    /// In the world.
    Vec3 TargetPosition{0};
};

} // namespace Quillane::Core::Actions
