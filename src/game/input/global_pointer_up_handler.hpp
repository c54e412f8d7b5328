#pragma once

#include "game/input/touch_area.hpp"

namespace Quillane {

/// Stops the run when a press that began on it ends.
class GlobalPointerUpHandler final : public TouchArea, public Engine::IPointerUpHandler {
public:
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { Hold(0); }

private:
    void Start() override {
        FindController("GlobalPointerUpHandler yêu cầu có một MobileInputController ở đối tượng cha.");
    }
};

} // namespace Quillane
