/*
 * Turns presses on a move area into a held direction, using the pressed state that all areas share
 * through their controller. A press sets it, entering another area while it is set changes
 * direction, and lifting clears it.
 */
#include "game/input/swipe_input_handler.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/log.hpp"

namespace Quillane {

void SwipeInputHandler::Describe(Fields& fields) {
    fields("direction", _direction);
    // The default 0 is refused too, so content must set a direction; Hold would take 0 as a stop.
    if (_direction != -1 && _direction != 1) {
        fields.Fail("direction", "it must be -1 or 1");
    }
}

void SwipeInputHandler::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    Engine::Log::Info(fmt::format("SwipeInputHandler: OnPointerDown called with direction {}", _direction));
    Hold(_direction);
}

void SwipeInputHandler::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    Engine::Log::Info(fmt::format("SwipeInputHandler: OnPointerEnter called with direction {}", _direction));
    // Sliding from the left area to the right one replaces -1 with 1, while entering without a
    // press does nothing.
    if (_inputController && _inputController->IsPointerDown()) {
        Hold(_direction);
    }
}

void SwipeInputHandler::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    Engine::Log::Info("SwipeInputHandler: OnPointerUp called. Stopping movement.");
    Hold(0);
}

void SwipeInputHandler::Start() {
    FindController("SwipeInputHandler yêu cầu có một MobileInputController ở đối tượng cha.");
}

} // namespace Quillane
