#pragma once

#include "game/transitions/scene_service.hpp"
#include "game/ui/common/interface_names.hpp"

namespace Quillane::UI::Popups {

/// A popup with a button that closes it and leaves the level for the main menu.
class MainMenuExitPopup : public BasePopup {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

    /// For the subclass's `Construct` to set. Without it, the button only closes the popup.
    Ref<Core::SceneManagement::SceneService> _sceneService;

private:
    void OnMainMenuClicked();

    Ref<Button> _mainMenuButton;
    Ref<Core::SceneManagement::SceneDataSO> _mainMenuScene;
};

} // namespace Quillane::UI::Popups
