/*
 * Slides two panels between their closed place, at anchored position zero, and an open place one
 * panel height off the screen. Each move first passes through `Aim`, which notes the new direction
 * and stops the running tweens, so the latest request wins. Nothing moves until
 * `InitializePositions` has found both panels.
 */
#include "game/transitions/screen_wipe_controller.hpp"

#include "engine/content/fields.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/utils/log.hpp"

namespace Quillane {

using Engine::RectTransform;

void ScreenWipeController::Describe(Fields& fields) {
    fields("topPanel", _topPanel);
    fields("bottomPanel", _bottomPanel);
    fields("animationDuration", _animationDuration);
    fields("easeType", _easeType);
}

Task ScreenWipeController::Show() {
    InitializePositions();
    if (!_isInitialized) {
        co_return;
    }
    // An inactive wipe starts from fully open, placed before it can be seen. One that is already
    // active slides on from wherever its panels are.
    if (!Object().IsActive()) {
        Place(false);
        Object().SetActive(true);
    }
    co_await Slide(true);
}

Task ScreenWipeController::Hide() {
    if (!_isInitialized) {
        co_return;
    }
    co_await Slide(false);
    // It may have been asked to close again while it was opening.
    if (!_isClosed) {
        Object().SetActive(false);
    }
}

void ScreenWipeController::ShowInstantly() {
    InitializePositions();
    if (_isInitialized) {
        Place(true);
        Object().SetActive(true);
    }
}

void ScreenWipeController::HideInstantly() {
    if (_isInitialized) {
        Place(false);
        Object().SetActive(false);
    }
}

void ScreenWipeController::InitializePositions() {
    if (_isInitialized) {
        return;
    }
    if (!_topPanel || !_bottomPanel) {
        Log::Error("[ScreenWipeController] Top Panel hoặc Bottom Panel chưa được gán trong Inspector!", this);
        return;
    }
    _isInitialized = true;
    Place(false);
}

Vec2 ScreenWipeController::OffscreenPosition(const RectTransform& panel) const {
    // For panels 540 high, the top one goes to (0, 540) and the bottom one to (0, -540).
    return {0, &panel == _topPanel.Get() ? panel.Size().y : -panel.Size().y};
}

void ScreenWipeController::Place(bool isClosed) {
    Aim(isClosed);
    for (const Ref<RectTransform>& panel : {_topPanel, _bottomPanel}) {
        panel->SetAnchoredPosition(isClosed ? Vec2(0) : OffscreenPosition(*panel));
    }
}

Task ScreenWipeController::Slide(bool isClosed) {
    Aim(isClosed);
    const auto slide = [&](RectTransform& panel) {
        return Engine::Tweens::To(panel, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                  isClosed ? Vec2(0) : OffscreenPosition(panel), _animationDuration)
            .SetEase(_easeType)
            .SetUnscaled();
    };
    // Both tweens exist before either is awaited, so the panels move together: 1.5 seconds in all
    // by default, not 3.
    const Engine::Tween top = slide(*_topPanel);
    const Engine::Tween bottom = slide(*_bottomPanel);
    co_await top;
    co_await bottom;
}

void ScreenWipeController::Aim(bool isClosed) {
    // Set before the kills, so that a `Hide` whose slide they end finds the new direction and
    // leaves the object active.
    _isClosed = isClosed;
    Engine::Tweens::KillAll(*_topPanel);
    Engine::Tweens::KillAll(*_bottomPanel);
}

} // namespace Quillane
