#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions {

/// Switches a component on or off.
class ToggleComponentActionDataSO : public Data::BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    /// Written with its type, as in `Door.BoxCollider`.
    Ref<Component> TargetComponent;
    bool SetEnabled = false;
};

} // namespace Quillane::Core::Actions
