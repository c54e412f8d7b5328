#pragma once

#include "engine/tween/tween.hpp"
#include "game/ui/common/interface_names.hpp"

namespace Quillane::UI::Popups {

/// How a popup says no. Its fields are written among the popup's own.
class PanelShake {
public:
    void Describe(Fields& fields);

    /// Shakes the panel, or all of `popup` when none is authored, in place of a shake that is still going on.
    void Play(const Component& popup);

private:
    Ref<RectTransform> _containerRect;
    /// Unscaled seconds.
    float _shakeDuration = 0.5F;
    /// Reference pixels.
    float _shakeStrength = 10;
    Engine::Tween _shake;
};

} // namespace Quillane::UI::Popups
