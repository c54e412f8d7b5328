#pragma once

namespace Platform {

enum class ServiceReach {
    /// The remote values come from whatever address the settings give.
    Anywhere,
    /// Only a `file:` address is read, and any other counts as none. Every answer takes a fixed number of frames.
    FilesOnly,
};

/// Puts this machine's implementation behind each interface of the outside services. Call it once the runtime stands;
/// the services need a `Device` by the time that they are first used.
void ProvideLocalServices(ServiceReach reach);

} // namespace Platform
