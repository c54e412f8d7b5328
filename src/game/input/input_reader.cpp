/*
 * Forwards key actions to the same events that touch input raises, between enabling and disabling.
 */
#include "game/input/input_reader.hpp"

namespace Quillane::Core::Input {

void InputReader::OnMove(const Engine::InputActionContext& context) {
    // Unlike a jump, a move is passed on in every phase, so letting go of the keys is heard too.
    InvokeMove(context.Value);
}

void InputReader::OnJump(const Engine::InputActionContext& context) {
    if (context.Phase == Engine::InputActionPhase::Performed) {
        InvokeJump();
    }
}

void InputReader::OnEnable() {
    // Built on the first enable only; later ones reuse the actions and their callbacks.
    if (!_inputActions) {
        _inputActions.emplace().Player().SetCallbacks(this);
    }
    _inputActions->Player().Enable();
}

void InputReader::OnDisable() {
    if (_inputActions) {
        _inputActions->Player().Disable();
    }
}

} // namespace Quillane::Core::Input
