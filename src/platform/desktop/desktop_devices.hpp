#pragma once

namespace Platform {

/// Gives a new `Runtime` all the devices of a run in a window, apart from the window itself. It waits for none of them.
void ProvideDesktopDevices();

} // namespace Platform
