#pragma once

#include "game/ui/popups/panel_shake.hpp"

namespace Quillane::UI::Popups {

/// Stops game time, and can be closed only once the device is online.
class NoInternetPopup final : public BasePopup {
public:
    void Describe(Fields& fields) override;
    Task Show() override;

private:
    void Awake() override;
    void OnTryAgainClicked();

    Ref<Button> _tryAgainButton;
    PanelShake _shake;
};

} // namespace Quillane::UI::Popups
