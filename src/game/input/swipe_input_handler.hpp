#pragma once

#include "game/input/touch_area.hpp"

namespace Quillane {

/// Runs one way while it is pressed, and takes over from the other move area when the finger slides across.
class SwipeInputHandler final : public TouchArea,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerEnterHandler,
                                public Engine::IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void Start() override;

    /// -1 for left, 1 for right.
    int _direction = 0;
};

} // namespace Quillane
