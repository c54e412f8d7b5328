/*
 * Writes a test's text unchanged into its folder, replacing a file of that name.
 */
#include "support/temporary_folder.hpp"

#include <fstream>

namespace Testing {

void TemporaryFolder::Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path() + '/' + name, std::ios::binary) << text;
}

} // namespace Testing
