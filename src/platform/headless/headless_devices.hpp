#pragma once

namespace Platform {

/// Gives a new `Runtime` all the devices of a run with no window, no sound card and no network. Those that can be
/// controlled or looked into are also provided as themselves: `Global<HeadlessDevice>()`, `Global<SilentOutput>()`.
void ProvideHeadlessDevices();

} // namespace Platform
