#pragma once

#include "game/actions/base_action_data_so.hpp"
#include "game/popups/popup_request_so.hpp"

namespace Quillane::Core::Actions {

/// Shows a popup, and completes when that has closed.
class ShowLevelCompleteUIDataSO : public Data::BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    Ref<PopupManagement::PopupRequestSO> LevelCompletePopupRequest;
};

} // namespace Quillane::Core::Actions
