#pragma once

#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions::Data {

/// Waits until one object's behaviour has finished, and then activates another.
class ListenForCompletionActionDataSO : public BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    std::string ObjectIDToListenFor;
    std::string ObjectIDToActivate;
};

} // namespace Quillane::Core::Actions::Data
