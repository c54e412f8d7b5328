/*
 * Slides a page in from one canvas height away, asks for the level to be reloaded behind it, and
 * slides it out again before closing. Show keeps the arrival task in _arrival; Hide checks that
 * task and the scene service frame by frame, so the page leaves once both are done. The slides run
 * in unscaled time and thus also while game time is stopped.
 */
#include "game/ui/popups/death_screen_popup.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/transitions/scene_service.hpp"
#include "game/ui/common/wardrobe.hpp"
#include "game/utils/game_constants.hpp"

namespace Quillane::UI::Popups {
namespace {

using Core::SceneManagement::SceneLoader;

bool IsLoading() {
    const auto sceneService = Core::SceneManagement::SceneService::Instance();
    return sceneService && sceneService->IsLoading();
}

} // namespace

void DeathScreenPopup::Construct(IGameStateService* gameStateService, SkinDatabaseSO* skinDatabase) {
    _gameStateService = gameStateService;
    _skinDatabase = skinDatabase;
}

void DeathScreenPopup::Describe(Fields& fields) {
    fields("skinAnimator", _skinAnimator);
    fields("dieImage", _dieImage);
    fields("puddleImage", _puddleImage);
    fields("deathCountText", _deathCountText);
    fields.Required("restartButton", _restartButton);
    fields("popupContainer", _popupContainer);
    fields("slideInDuration", _slideInDuration);
    fields("slideInEase", _slideInEase);
    // OnSkinApplied writes to _dieImage without a test once there is an animator, so the pair is
    // enforced here.
    if (_skinAnimator && !_dieImage) {
        fields.Fail("dieImage", "it must be given with a skinAnimator");
    }
}

void DeathScreenPopup::Awake() {
    BasePopup::Awake();
    if (!_popupContainer) {
        _popupContainer = &Object().GetOrAddComponent<RectTransform>();
    }
    _restartButton->OnClick.Add({this, &DeathScreenPopup::OnRestartClicked});
}

Task DeathScreenPopup::Show() {
    UpdateSkinDisplay();
    if (_deathCountText && _gameStateService) {
        _deathCountText->SetText(std::to_string(_gameStateService->DeathCount()));
    }
    Object().SetActive(true);
    InitializeAnimation();
    _arrival = SlideInAndRespawn();
    return _arrival;
}

Task DeathScreenPopup::SlideInAndRespawn() {
    // Read before the first wait, so it names the level in which the slide began.
    const auto level = SceneLoader::CurrentlyLoadedScene();
    co_await SlideTo(Vec2(0));
    // It may have waited behind a popup through which the player has left the level, and must not follow them.
    if (IsLoading() || SceneLoader::CurrentlyLoadedScene() != level) {
        // Not awaited: Hide waits for _arrival, which is this very task, so awaiting it here would
        // never end.
        Hide();
    } else {
        _signalBus->Fire(RequestRespawnSignal{});
    }
}

Task DeathScreenPopup::Hide() {
    // The first call wins; a later one, such as a restart press after the page has begun to leave
    // by itself, ends here.
    if (!BeginClosing()) {
        co_return;
    }
    while (_arrival.IsRunning() || IsLoading()) {
        co_await Engine::NextFrame();
    }
    co_await SlideTo(StartPosition());
    Close();
}

void DeathScreenPopup::UpdateSkinDisplay() {
    OnSkinApplied(Wardrobe::Equipped(_gameStateService, _skinDatabase));
}

void DeathScreenPopup::OnSkinApplied(Ref<SkinDataSO> equippedSkin) {
    if (!equippedSkin || !_skinAnimator) {
        return;
    }
    _dieImage->SetSprite(equippedSkin->DieSprite);
    if (_puddleImage) {
        _puddleImage->SetColor(equippedSkin->InkColor);
    }
    // The controller is swapped before the trigger is set, so that the trigger reaches the new
    // one.
    if (equippedSkin->AnimatorController) {
        _skinAnimator->SetController(equippedSkin->AnimatorController);
    }
    _skinAnimator->SetTrigger(GameConstants::AnimatorParams::DIE);
}

void DeathScreenPopup::OnRestartClicked() {
    _restartButton->SetInteractable(false);
    if (!IsLoading()) {
        Engine::Time::SetScale(1);
    }
    Hide();
}

Engine::Tween DeathScreenPopup::SlideTo(Vec2 position) const {
    return Engine::Tweens::To(*_popupContainer, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                              position, _slideInDuration)
        .SetEase(_slideInEase)
        .SetUnscaled();
}

Vec2 DeathScreenPopup::StartPosition() const {
    const auto* canvas = Object().GetComponentInParent<Engine::Canvas>();
    // On a canvas 1920 high the page starts at (0, 1920) and SlideTo brings it to (0, 0); without
    // a canvas the reference height stands in.
    return {0, canvas ? canvas->Size().y : Engine::Canvas::ReferenceSize.y};
}

} // namespace Quillane::UI::Popups
