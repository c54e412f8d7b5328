/*
 * Shows the payload skin and scales its container up from zero and back. Awake sets the zero
 * scale, Initialize takes the skin, Show grows the container to full size, and Hide shrinks it
 * before closing. Both ways run through ScaleTo, which keeps the current tween in _scaling.
 */
#include "game/ui/popups/skin_presentation_popup.hpp"

#include "engine/content/fields.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/ui/common/display_names.hpp"
#include "game/utils/log.hpp"

namespace Quillane::UI::Popups {

void SkinPresentationPopup::Describe(Fields& fields) {
    fields.Required("skinImage", _skinImage);
    fields("skinNameText", _skinNameText);
    fields.Required("closeButton", _closeButton);
    fields("popupContainer", _popupContainer);
    fields("scaleDuration", _scaleDuration);
    fields("scaleEase", _scaleEase);
}

void SkinPresentationPopup::Awake() {
    BasePopup::Awake();
    _closeButton->OnClick.Add({this, &SkinPresentationPopup::OnCloseClicked});
    Container().SetLocalScale(Vec3(0));
}

void SkinPresentationPopup::Initialize(const ShowPopupSignal& signal) {
    BasePopup::Initialize(signal);
    _rewardedSkin = signal.Payload.As<SkinDataSO>();
    // Leaves _rewardedSkin empty and the authored display untouched, which is why subclasses test
    // the skin when their button is pressed.
    if (!_rewardedSkin) {
        Log::Error(MissingSkinMessage(), this);
        return;
    }
    UpdateDisplay();
}

void SkinPresentationPopup::UpdateDisplay() const {
    _skinImage->SetSprite(_rewardedSkin->SkinSprite);
    if (_skinNameText) {
        _skinNameText->SetText(SkinDisplayName(_rewardedSkin->Name()));
    }
}

Task SkinPresentationPopup::Show() {
    Object().SetActive(true);
    _canvasGroup->SetAlpha(1);
    co_await ScaleTo(1, _scaleEase);
}

Task SkinPresentationPopup::Hide() {
    // A repeated call ends here, so the popup is closed once.
    if (BeginClosing()) {
        co_await ScaleTo(0, Engine::Ease::InBack);
        Close();
    }
}

Transform& SkinPresentationPopup::Container() const {
    return _popupContainer ? _popupContainer->GetTransform() : GetTransform();
}

Engine::Tween SkinPresentationPopup::ScaleTo(float scale, Engine::Ease ease) {
    // Hiding during the way in must stop that tween first, or both would set the scale at once.
    _scaling.Kill();
    _scaling = Engine::Tweens::Scale(Container(), Vec3(scale), _scaleDuration).SetEase(ease).SetUnscaled();
    return _scaling;
}

} // namespace Quillane::UI::Popups
