#pragma once

#include "game/input/input_reader.hpp"

namespace Quillane {

/// Turns what the touch areas below it report into the reader's events.
class MobileInputController final : public Component {
public:
    void Construct(Core::Input::InputReader* inputReader) { _inputReader = inputReader; }

    /// -1 is left, 1 is right and 0 stops.
    void SetMoveDirection(int direction) const;
    void OnPointerDown_Jump() const;

    /// Whether a move area is being pressed.
    bool IsPointerDown() const { return _isPointerDown; }
    void SetPointerState(bool isDown) { _isPointerDown = isDown; }

private:
    Core::Input::InputReader* _inputReader = nullptr;
    bool _isPointerDown = false;
};

} // namespace Quillane
