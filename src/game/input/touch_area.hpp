#pragma once

#include "engine/ui/pointer_handlers.hpp"
#include "game/input/mobile_input_controller.hpp"

#include <string_view>

namespace Quillane {

/// Base of a widget that reports fingers to the nearest `MobileInputController` above it.
class TouchArea : public Component {
protected:
    /// For `Start`. Without a controller it logs `complaint`, disables itself and gives false.
    bool FindController(std::string_view complaint);
    /// Says that a finger is running in `direction`, or for 0 that it has lifted.
    void Hold(int direction) const;

    Ref<MobileInputController> _inputController;
};

} // namespace Quillane
