#pragma once

#include "game/ui/common/interface_names.hpp"

namespace Quillane::UI::Popups {

/// Holds the `OptionsController`, which does all the work.
class OptionsPopup final : public BasePopup {};

} // namespace Quillane::UI::Popups
