#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions {

/// Writes a number on the owner's blackboard, which is added when there is none.
class SetBlackboardFloatActionDataSO : public Data::BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    Ref<BlackboardKeySO> ValueKey;
    float FloatValue = 10;
};

} // namespace Quillane::Core::Actions
