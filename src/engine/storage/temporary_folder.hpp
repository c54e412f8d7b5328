#pragma once

#include <string>

namespace Engine {

/// A fresh folder that is removed, with all that it holds, when this object ends.
class TemporaryFolder {
public:
    /// Throws when no folder can be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    /// Creates the file of that name in it, or replaces what that holds.
    void Write(const std::string& name, const std::string& bytes) const;

private:
    std::string _path;
};

} // namespace Engine
