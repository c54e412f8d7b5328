/*
 * Drives the overlay and the light mask from two signals. A toggle signal replaces the running
 * fade with a new sequence, and a spawn signal supplies the transform that the mask then follows.
 * Both objects are switched on before a fade in and off only after a fade out has ended, so that
 * the fade stays visible.
 */
#include "game/world/darkness_controller.hpp"

#include "engine/content/fields.hpp"
#include "engine/tween/tweens.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {

void DarknessController::Describe(Fields& fields) {
    fields("darknessOverlay", _darknessOverlay);
    fields("spotlightMaskTransform", _spotlightMaskTransform);
}

void DarknessController::Awake() {
    if (_darknessOverlay) {
        _darknessOverlay->SetColor(Engine::Colors::Clear);
    }
    SetShown(false);
}

void DarknessController::OnEnable() {
    _subscriptions.Add(_signalBus->Subscribe<ToggleDarknessSignal>({this, &DarknessController::OnToggleDarkness}));
    _subscriptions.Add(_signalBus->Subscribe<PlayerSpawnedSignal>({this, &DarknessController::OnPlayerSpawned}));
}

void DarknessController::OnDisable() {
    _subscriptions.Dispose();
    _darknessSequence.Kill();
}

void DarknessController::LateUpdate() {
    // The player is unknown until the first spawn signal, and the mask is left alone while it is
    // hidden.
    if (_playerTransform && _spotlightMaskTransform && _spotlightMaskTransform->Object().IsActive()) {
        _spotlightMaskTransform->SetPosition(Vec2(_playerTransform->Position()));
    }
}

void DarknessController::OnToggleDarkness(const ToggleDarknessSignal& signal) {
    if (!_darknessOverlay) {
        return;
    }
    // An older sequence would go on changing the same alpha, and its ending could hide the overlay
    // during the new fade.
    _darknessSequence.Kill();
    const Engine::Sequence sequence(*_darknessOverlay);
    _darknessSequence = sequence.SetUnscaled();
    const auto fadeTo = [&](float alpha) {
        return sequence.Append(Engine::Tweens::Fade(*_darknessOverlay, alpha, signal.FadeDuration));
    };
    // Captures only this, because it runs after the signal and the local sequence are gone; fadeTo
    // may borrow them, as it is called only in here.
    const auto hide = [this] { SetShown(false); };

    if (!signal.IsEnabled) {
        fadeTo(0).OnComplete(hide);
        return;
    }
    SetShown(true);
    fadeTo(1);
    // Loop takes precedence over RevertAfterSeconds. With neither, the darkness stays until
    // another signal.
    if (signal.Loop) {
        fadeTo(0).SetLoops(Engine::Tween::Endless, Engine::TweenLoopType::Yoyo);
    } else if (signal.RevertAfterSeconds > 0) {
        sequence.AppendInterval(signal.RevertAfterSeconds);
        fadeTo(0).OnComplete(hide);
    }
}

void DarknessController::SetShown(bool isShown) const {
    if (_darknessOverlay) {
        _darknessOverlay->Object().SetActive(isShown);
    }
    if (_spotlightMaskTransform) {
        _spotlightMaskTransform->Object().SetActive(isShown);
    }
}

} // namespace Quillane
