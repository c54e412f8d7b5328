#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Where this device's state lives: `Global<DataFolder>()`. With an empty path nothing outlasts the run.
struct DataFolder {
    /// The path of a file in the folder; empty when there is no folder.
    std::string PathOf(std::string_view fileName) const {
        return Path.empty() ? std::string() : Path + '/' + std::string(fileName);
    }

    std::string Path;
};

} // namespace Engine
