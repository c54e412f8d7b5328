#pragma once

#include "game/ui/common/interface_names.hpp"

namespace Quillane::UI {

/// True when the device is online. Otherwise it asks for the no-internet popup.
bool RequireNetwork(const SignalBus& signalBus, Ref<UIPopupRegistrySO> popupRegistry);

} // namespace Quillane::UI
