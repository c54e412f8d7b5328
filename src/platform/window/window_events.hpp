#pragma once

namespace Platform {

class Window;

/// Hands all that has happened to the window to this run's `Input`, `Screen` and `Device`. False when the window has
/// been closed, or a termination signal has come.
bool PumpEvents(const Window& window);

} // namespace Platform
