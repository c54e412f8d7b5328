#include "engine/storage/temporary_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quillane-XXXXXX") {
    if (!mkdtemp(_path.data())) {
        throw std::system_error(errno, std::generic_category(), "Could not make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
