#pragma once

#include <filesystem>

namespace Platform {

/// The folder of everything that ships with the game: `../share/quillane`, seen from the running program.
inline std::filesystem::path ShareFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/quillane";
}

} // namespace Platform
