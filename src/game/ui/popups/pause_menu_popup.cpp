/*
 * Pauses game time while the menu is up and handles resume and restart. Show stops time, and Hide
 * starts it again after the base class has finished closing.
 */
#include "game/ui/popups/pause_menu_popup.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"

namespace Quillane::UI::Popups {

void PauseMenuPopup::Describe(Fields& fields) {
    MainMenuExitPopup::Describe(fields);
    fields.Required("resumeButton", _resumeButton);
}

void PauseMenuPopup::Awake() {
    MainMenuExitPopup::Awake();
    _resumeButton->OnClick.Add({this, &PauseMenuPopup::OnResumeClicked});
}

Task PauseMenuPopup::Show() {
    Engine::Time::SetScale(0);
    return BasePopup::Show();
}

Task PauseMenuPopup::Hide() {
    if (!IsClosing()) {
        co_await BasePopup::Hide();
        Engine::Time::SetScale(1);
    }
}

void PauseMenuPopup::OnRestartClicked() {
    // Tested before Hide, so repeated presses ask for one reload.
    if (!IsClosing()) {
        Hide();
        _signalBus->Fire(RequestRespawnSignal{});
    }
}

} // namespace Quillane::UI::Popups
