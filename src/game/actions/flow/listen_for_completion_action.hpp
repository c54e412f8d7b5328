#pragma once

#include "game/actions/action_data.hpp"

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
