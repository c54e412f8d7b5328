/*
 * Runs a windowed program from command line to exit status. Options are written straight into the
 * program's own run settings, after which the data folder is prepared, a seed is drawn and the
 * window runs. Failures arrive as exceptions and become a status at the end.
 */
#include "platform/window/program.hpp"

#include "engine/core/log.hpp"
#include "platform/window/screen_size.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace Platform {
namespace {

constexpr int BadUsage = 2;

/// By the XDG rules, under which a relative path counts as not set. Empty when there is no home.
std::string UserDataFolder(const std::string& program) {
    // With XDG_DATA_HOME=/data and a program called game this gives /data/game. With data/mine,
    // which is relative, the home folder is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return fmt::format("{}/{}", data, program);
    }
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return fmt::format("{}/.local/share/{}", home, program);
    }
    return "";
}

/// Having nowhere to save is no reason not to play: progress stays in memory, and each save tries the folder again.
void PrepareDataFolder(Program& program) {
    // A reference, so the default chosen here is what the run later sees. A folder from the
    // command line is kept as it is.
    std::string& folder = program.Run.Runtime.DataFolder;
    if (folder.empty()) {
        folder = UserDataFolder(program.Name);
    }
    if (folder.empty()) {
        Engine::Log::Error("There is no home folder, so progress will not be kept. Name a folder with --data-dir.");
        return;
    }
    // With an error code the call reports instead of throwing, so the game still starts. A folder
    // that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::Log::Error(fmt::format("Could not make the data folder {}: {}.", folder, error.message()));
    }
}

void AddCommonOptions(CLI::App& app, WindowedRun& run) {
    // Called during parsing, so `run` must outlive the parse. The error thrown here is a parse
    // error to CLI11 and ends in the status for bad usage.
    const auto setSize = [&run](const std::string& text) {
        const std::optional<Engine::Vec2Int> size = ParseScreenSize(text);
        if (!size) {
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each from 1 to {}", LongestScreenSide));
        }
        run.Window.Size = *size;
    };
    app.add_option_function<std::string>("--size", setSize, "The window's size (default: 1280x720)")->type_name("WxH");
    app.add_flag("--fullscreen", run.Window.IsFullscreen, "Fill the screen");
    app.add_option("--data-dir", run.Runtime.DataFolder,
                   fmt::format("Where progress is saved (default: $XDG_DATA_HOME/{})", app.get_name()))
        ->type_name("DIR");
    app.set_version_flag("--version", app.get_name() + " " QUILLANE_VERSION);
}

} // namespace

// The program is taken by value because the options bind to fields of this copy, which lives until
// the run is over.
int RunProgram(Program program, int argc, const char* const* argv) {
    CLI::App app(program.Description, program.Name);
    try {
        AddCommonOptions(app, program.Run);
        if (program.AddOptions) {
            program.AddOptions(app, program.Run);
        }
        app.parse(argc, argv);
        // Listens before the data folder is prepared, so that errors from that step are printed,
        // and until the run has ended.
        const Engine::LogListener printer(Engine::PrintLogEntry);
        PrepareDataFolder(program);
        // Drawn after parsing, so it replaces any seed set earlier, and each run gets its own.
        program.Run.Runtime.Seed = std::random_device()();
        RunInWindow(program.Run);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, for which `exit` prints the text and gives
        // 0. Its other codes all become 2. This handler must stand before the next, which would
        // catch parse errors as well.
        return app.exit(error) == 0 ? EXIT_SUCCESS : BadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.Name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Platform
