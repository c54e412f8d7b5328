#pragma once

#include "game/ui/popups/panel_shake.hpp"

#include <vector>

namespace Quillane::UI::Popups {

/// Asks for stars. Four or more lead to the store's review, fewer to a feedback mail.
class RatingPopup final : public BasePopup {
public:
    void Describe(Fields& fields) override;
    Task Show() override;

private:
    void Awake() override;
    void OnStarClicked(int rating);
    void OnSubmitClicked();
    void OnCloseClicked() { HideAndResume(); }
    Task HideAndResume();

    /// The first star first.
    std::vector<Ref<Button>> _starButtons;
    Ref<Button> _submitButton;
    /// Closes it without a rating.
    Ref<Button> _backgroundButton;
    /// The same, for a player who does not think of pressing the background.
    Ref<Button> _closeButton;
    Engine::Asset<Engine::Sprite> _starDefaultSprite;
    Engine::Asset<Engine::Sprite> _starSelectedSprite;
    PanelShake _shake;
    /// In stars; 0 while there is none.
    int _currentRating = 0;
};

} // namespace Quillane::UI::Popups
