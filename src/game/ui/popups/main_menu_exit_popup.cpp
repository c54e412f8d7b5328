#include "game/ui/popups/main_menu_exit_popup.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"

namespace Quillane::UI::Popups {
namespace {

using Core::SceneManagement::SceneDataSO;
using Core::SceneManagement::SceneService;

/// Not the popup's own task, as the popup is destroyed on the way.
Task LeaveAfter(Task closing, Ref<SceneService> sceneService, Ref<SceneDataSO> mainMenuScene) {
    co_await closing;
    if (!sceneService || !mainMenuScene) {
        co_return;
    }
    // Time runs while the popup fades, which can be just enough to finish the level.
    while (sceneService->IsLoading()) {
        co_await Engine::NextFrame();
    }
    co_await sceneService->TransitionToMainMenu(mainMenuScene);
}

} // namespace

void MainMenuExitPopup::Describe(Fields& fields) {
    BasePopup::Describe(fields);
    fields.Required("mainMenuButton", _mainMenuButton);
    fields("mainMenuScene", _mainMenuScene);
}

void MainMenuExitPopup::Awake() {
    BasePopup::Awake();
    _mainMenuButton->OnClick.Add({this, &MainMenuExitPopup::OnMainMenuClicked});
}

void MainMenuExitPopup::OnMainMenuClicked() {
    if (!IsClosing()) {
        Engine::Time::SetScale(1);
        LeaveAfter(Hide(), _sceneService, _mainMenuScene);
    }
}

} // namespace Quillane::UI::Popups
