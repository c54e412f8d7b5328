#pragma once

#include <string>

namespace Testing {

/// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    void Write(const std::string& name, const std::string& text) const;

private:
    std::string _path;
};

} // namespace Testing
