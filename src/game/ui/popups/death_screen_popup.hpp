#pragma once

#include "engine/graphics/animator.hpp"
#include "engine/tween/tween.hpp"
#include "game/skins/i_skin_aware.hpp"
#include "game/ui/common/interface_names.hpp"

namespace Quillane::UI::Popups {

/// A page that slides down over the level after a death. It has the level reloaded behind it, and stays until the
/// player tries again.
class DeathScreenPopup final : public BasePopup, public ISkinAware {
public:
    void Construct(IGameStateService* gameStateService, SkinDatabaseSO* skinDatabase);
    void Describe(Fields& fields) override;

    Task Show() override;
    /// It first finishes arriving and lets the reload end, so it may be asked for at any moment.
    Task Hide() override;
    void OnSkinApplied(Ref<SkinDataSO> equippedSkin) override;

private:
    void Awake() override;
    void UpdateSkinDisplay();
    void OnRestartClicked();

    Task SlideInAndRespawn();
    /// Puts the page where it slides in from.
    void InitializeAnimation() const { _popupContainer->SetAnchoredPosition(StartPosition()); }
    Engine::Tween SlideTo(Vec2 position) const;
    /// Where the page is just out of sight.
    Vec2 StartPosition() const;

    Ref<Engine::Animator> _skinAnimator;
    Ref<Image> _dieImage;
    /// Takes the colour of the skin's ink.
    Ref<Image> _puddleImage;
    Ref<Label> _deathCountText;
    Ref<Button> _restartButton;
    Ref<RectTransform> _popupContainer;
    /// Unscaled seconds, in and out alike.
    float _slideInDuration = 0.5F;
    Engine::Ease _slideInEase = Engine::Ease::OutBack;

    IGameStateService* _gameStateService = nullptr;
    Ref<SkinDatabaseSO> _skinDatabase;
    Task _arrival;
};

} // namespace Quillane::UI::Popups
