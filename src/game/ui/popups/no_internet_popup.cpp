/*
 * Freezes game time on showing and lets the try-again button close the popup when the device
 * reports a connection; otherwise the panel shakes and the popup stays.
 */
#include "game/ui/popups/no_internet_popup.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "engine/services/device.hpp"

namespace Quillane::UI::Popups {

void NoInternetPopup::Describe(Fields& fields) {
    BasePopup::Describe(fields);
    fields.Required("tryAgainButton", _tryAgainButton);
    _shake.Describe(fields);
}

void NoInternetPopup::Awake() {
    BasePopup::Awake();
    _tryAgainButton->OnClick.Add({this, &NoInternetPopup::OnTryAgainClicked});
}

Task NoInternetPopup::Show() {
    Engine::Time::SetScale(0);
    return BasePopup::Show();
}

void NoInternetPopup::OnTryAgainClicked() {
    if (Engine::Global<Engine::Device>().IsOnline()) {
        // Time restarts as the popup begins to close, not after it.
        Engine::Time::SetScale(1);
        Hide();
    } else {
        _shake.Play(*this);
    }
}

} // namespace Quillane::UI::Popups
