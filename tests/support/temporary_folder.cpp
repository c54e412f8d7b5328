#include "support/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Testing {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quillane-test-XXXXXX") {
    if (!mkdtemp(_path.data())) {
        throw std::runtime_error("Cannot make a temporary folder.");
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& text) const {
    std::ofstream(_path + '/' + name, std::ios::binary) << text;
}

} // namespace Testing
