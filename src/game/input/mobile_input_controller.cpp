/*
 * Hands touch moves and jumps to the input reader, and drops them while none is set.
 */
#include "game/input/mobile_input_controller.hpp"

#include "engine/ui/widgets.hpp"

namespace Quillane {

void MobileInputController::SetMoveDirection(int direction) const {
    if (_inputReader) {
        // Left, -1, becomes the vector (-1, 0).
        _inputReader->InvokeMove({static_cast<float>(direction), 0});
    }
}

void MobileInputController::OnPointerDown_Jump() const {
    if (_inputReader) {
        _inputReader->InvokeJump();
    }
    Engine::Widgets::ClearSelection();
}

} // namespace Quillane
