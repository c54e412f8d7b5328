#pragma once

#include "game/ui/popups/main_menu_exit_popup.hpp"

namespace Quillane::UI::Popups {

/// Stops game time until it has faded out.
class PauseMenuPopup final : public MainMenuExitPopup {
public:
    void Construct(Core::SceneManagement::SceneService* sceneService) { _sceneService = sceneService; }
    void Describe(Fields& fields) override;

    Task Show() override;
    Task Hide() override;

    /// Closes the popup and reloads the level. The shipped template has no button for it.
    void OnRestartClicked();

private:
    void Awake() override;
    void OnResumeClicked() { Hide(); }

    Ref<Button> _resumeButton;
};

} // namespace Quillane::UI::Popups
