#pragma once

#include "platform/window/windowed_run.hpp"

#include <functional>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Platform {

/// An executable that shows the engine in a window.
struct Program {
    /// The command, and the name of its folder among the user's data.
    std::string Name;
    std::string Description;
    /// Before the command line has had its say.
    WindowedRun Run;
    /// Adds options of its own to those that every program has.
    std::function<void(CLI::App&, WindowedRun&)> AddOptions;
};

/// All of `main`. The exit status is 0 after a clean end, 2 for a bad option, and 1 for any other failure, which is
/// told in one line.
int RunProgram(Program program, int argc, const char* const* argv);

} // namespace Platform
