#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The steps of which a durable write is made: `Global<Disk>()`. Each throws `std::system_error` when it fails. They
/// are virtual so that a test can make any one of them fail.
class Disk {
public:
    virtual ~Disk() = default;

    /// Whether anything has that name, readable or not. Never throws.
    virtual bool Exists(const std::string& path);
    /// The whole of an ordinary file of at most a few megabytes.
    virtual std::string Read(const std::string& path);
    /// Makes the folder and those above it, where they are missing.
    virtual void MakeFolder(const std::string& path);
    /// Creates the file or replaces what it holds. A failure may leave part of the text in it.
    virtual void Write(const std::string& path, std::string_view text);
    /// Returns once the file or folder would outlast a power cut.
    virtual void Sync(const std::string& path);
    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to);
};

} // namespace Engine
