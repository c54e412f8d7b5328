/*
 * Shakes a panel in unscaled time, so that it also moves while a popup has stopped game time.
 */
#include "game/ui/popups/panel_shake.hpp"

#include "engine/content/fields.hpp"
#include "engine/tween/tweens.hpp"

namespace Quillane::UI::Popups {

void PanelShake::Describe(Fields& fields) {
    fields("containerRect", _containerRect);
    fields("shakeDuration", _shakeDuration);
    fields("shakeStrength", _shakeStrength);
}

void PanelShake::Play(const Component& popup) {
    Transform& panel = _containerRect ? _containerRect->GetTransform() : popup.GetTransform();
    // Ends a running shake first, so that quick presses don't leave two tweens moving the same
    // panel.
    _shake.Kill();
    _shake =
        Engine::Tweens::ShakePosition(panel, {.Seconds = _shakeDuration, .Strength = _shakeStrength}).SetUnscaled();
}

} // namespace Quillane::UI::Popups
