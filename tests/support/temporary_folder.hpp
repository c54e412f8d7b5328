#pragma once

#include "engine/storage/temporary_folder.hpp"

#include <string>

namespace Testing {

/// A fresh folder for a test's files.
class TemporaryFolder : public Engine::TemporaryFolder {
public:
    void Write(const std::string& name, const std::string& text) const;
};

} // namespace Testing
