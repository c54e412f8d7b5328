#pragma once

#include "engine/tween/tween.hpp"
#include "game/ui/common/interface_names.hpp"

#include <string_view>

namespace Quillane::UI::Popups {

/// A popup that springs up around the skin that came as its payload, and shrinks away again.
class SkinPresentationPopup : public BasePopup {
public:
    void Describe(Fields& fields) override;

    void Initialize(const ShowPopupSignal& signal) override;
    Task Show() override;
    Task Hide() override;

protected:
    void Awake() override;

    /// The error line for a payload that is no skin.
    virtual std::string_view MissingSkinMessage() const = 0;

    /// Missing after a wrong payload.
    Ref<SkinDataSO> _rewardedSkin;

private:
    void UpdateDisplay() const;
    void OnCloseClicked() { Hide(); }
    Transform& Container() const;
    Engine::Tween ScaleTo(float scale, Engine::Ease ease);

    Ref<Image> _skinImage;
    Ref<Label> _skinNameText;
    Ref<Button> _closeButton;
    Ref<RectTransform> _popupContainer;
    /// Unscaled seconds, in and out alike.
    float _scaleDuration = 0.4F;
    /// Of the way in only.
    Engine::Ease _scaleEase = Engine::Ease::OutBack;
    Engine::Tween _scaling;
};

} // namespace Quillane::UI::Popups
