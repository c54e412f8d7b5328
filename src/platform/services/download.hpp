#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// Loads libcurl into the process for good, and tells whether it is there. It takes some milliseconds the first time,
/// and may be called on any thread. The game is not linked to it, because most runs download nothing.
bool LoadDownloadLibrary();

/// One transfer from an https:, http: or file: address, with certificates checked. Ending it abandons the transfer.
class Download {
public:
    /// In bytes.
    static constexpr std::size_t LargestBody = std::size_t{256} << 10;

    /// Throws when libcurl is missing.
    Download(const std::string& address, long timeoutMilliseconds);
    ~Download();

    /// Does what can be done without waiting, and gives the body once it is whole. Throws when the transfer has failed,
    /// has been answered with anything but success, or has outgrown its size or time.
    std::optional<std::string> Poll();

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};

} // namespace Platform
