#pragma once

#include <iosfwd>

namespace Playtest {

/// The whole of `quillane-playtest`; returns its exit status. The log goes to `out`, and what went wrong to `err`.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace Playtest
