/*
 * Owns one folder under the system's temporary directory from constructor to destructor.
 */
#include "engine/storage/temporary_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Engine {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quillane-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) {
        throw std::system_error(errno, std::generic_category(), "Could not make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(_path + '/' + name, std::ios::binary) << bytes;
}

} // namespace Engine
