#pragma once

#include "playtest/step.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// The steps of a script, with those of the scripts that it includes in their place.
using Script = std::vector<Step>;

/// Throws `BadInput`, with file and line, at the first fault. `path` is the name that messages give the text, and the
/// files that it includes are found relative to it.
Script ParseScript(std::string_view text, const std::string& path = "script");

/// Reads and parses a file, or standard input for "-".
Script LoadScript(const std::string& path);

} // namespace Playtest
