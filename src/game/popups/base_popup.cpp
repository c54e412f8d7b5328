/*
 * Carries a popup from activation through its fades to the signal that ends it. `Hide` passes a
 * one-time gate, fades out, then deactivates the object and fires the signal with the request that
 * `Initialize` stored.
 */
#include "game/popups/base_popup.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"

#include <cmath>
#include <utility>

namespace Quillane::Core::PopupManagement {

void BasePopup::Describe(Fields& fields) {
    fields("fadeDuration", _fadeDuration);
}

void BasePopup::Awake() {
    _canvasGroup = &Object().GetOrAddComponent<Engine::CanvasGroup>();
}

void BasePopup::Initialize(const ShowPopupSignal& signal) {
    _popupData = signal.PopupData;
}

Task BasePopup::Show() {
    Object().SetActive(true);
    co_await FadeIn();
}

Task BasePopup::Hide() {
    if (BeginClosing()) {
        co_await FadeOut();
        Close();
    }
}

Task BasePopup::FadeIn() {
    return Fade(0, 1);
}

Task BasePopup::FadeOut() {
    return Fade(1, 0);
}

bool BasePopup::BeginClosing() {
    // The first call gets the old false and returns true; later calls get true and return false.
    return !std::exchange(_isClosing, true);
}

void BasePopup::Close() {
    Object().SetActive(false);
    _signalBus->Fire(ClosePopupSignal{.PopupToClose = this, .PopupData = _popupData});
}

Task BasePopup::Fade(float from, float to) {
    // A `Hide` during the first fade-in raises the count from 1 to 2, and the older fade stops at
    // its next frame.
    const int fade = ++_fadeCount;
    // A duration of 0 skips the loop, and with it the division.
    for (float timer = 0; timer < _fadeDuration;) {
        _canvasGroup->SetAlpha(std::lerp(from, to, timer / _fadeDuration));
        timer += Engine::Time::UnscaledDeltaTime();
        co_await Engine::NextFrame();
        if (fade != _fadeCount) {
            co_return;
        }
    }
    _canvasGroup->SetAlpha(to);
}

} // namespace Quillane::Core::PopupManagement
