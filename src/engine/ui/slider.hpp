#pragma once

#include "engine/ui/rect_transform.hpp"

namespace Engine {

/// A progress bar: its fill covers the share of the fill's parent that its value says, from the left.
class Slider final : public Widget {
public:
    void Describe(Fields& fields) override;

    /// From 0 to 1.
    void SetValue(float value) { _value = glm::clamp(value, 0.0F, 1.0F); }

    void Arrange(Vec2 size) override;

private:
    float _value = 0;
    Ref<RectTransform> _fill;
};

} // namespace Engine
