#pragma once

#include "game/input/touch_area.hpp"

namespace Quillane {

/// Jumps when it is pressed. Its object needs an image, which it makes invisible.
class JumpInputArea final : public TouchArea, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    void Start() override;
};

} // namespace Quillane
