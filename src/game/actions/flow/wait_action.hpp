#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions {

/// Lets game time pass. Even a wait of 0 lasts a frame.
class WaitActionDataSO : public Data::BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    /// Seconds.
    float WaitDuration = 1;
};

} // namespace Quillane::Core::Actions
