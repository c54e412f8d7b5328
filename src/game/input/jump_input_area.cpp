/*
 * Passes a press on to the controller as a jump, once Start has found one above it.
 */
#include "game/input/jump_input_area.hpp"

#include "engine/ui/image.hpp"

namespace Quillane {

void JumpInputArea::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    if (_inputController) {
        _inputController->OnPointerDown_Jump();
    }
}

void JumpInputArea::Start() {
    if (FindController("JumpInputArea: Không tìm thấy MobileInputController ở các đối tượng cha!")) {
        // Only the colour is cleared; the image component stays.
        Require<Engine::Image>().SetColor(Engine::Colors::Clear);
    }
}

} // namespace Quillane
