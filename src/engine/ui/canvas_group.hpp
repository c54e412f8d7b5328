#pragma once

#include "engine/ui/widget.hpp"

namespace Engine {

/// Fades its object and all below it together.
class CanvasGroup final : public Widget {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.0F, 1.0F); }

    void Adjust(WidgetFrame& frame) const override { frame.Tint.A *= _alpha; }

private:
    float _alpha = 1;
};

} // namespace Engine
