/*
 * Finds the controller that touch widgets report to and keeps its pressed state in step with the
 * direction.
 */
#include "game/input/touch_area.hpp"

#include "game/utils/log.hpp"

namespace Quillane {

bool TouchArea::FindController(std::string_view complaint) {
    _inputController = Object().GetComponentInParent<MobileInputController>();
    if (!_inputController) {
        Log::Error(complaint, this);
        SetEnabled(false);
    }
    return static_cast<bool>(_inputController);
}

void TouchArea::Hold(int direction) const {
    if (_inputController) {
        // Both -1 and 1 count as pressed. The state is set first, so it is already current when
        // the move event is raised.
        _inputController->SetPointerState(direction != 0);
        _inputController->SetMoveDirection(direction);
    }
}

} // namespace Quillane
