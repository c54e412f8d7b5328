/*
 * Turns the command line into Options and a script, plays the script in a headless game, and
 * reduces the outcome to an exit status. RunCommandLine parses first, loads the script next and
 * only then lets Play build the game, so a faulty option or script ends the run before the game
 * starts. Failures travel as exceptions, and their type alone decides between Failed and Unusable.
 */
#include "playtest/command_line.hpp"

#include "platform/window/screen_size.hpp"
#include "playtest/errors.hpp"
#include "playtest/headless_game.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <ostream>

namespace Playtest {
namespace {

// Failed speaks of the game, Unusable of the input, so a caller can tell a broken game from a
// broken script.
enum ExitStatus { Passed = 0, Failed = 1, Unusable = 2 };

/// Any slower, and the engine would take every frame for a stall and cut it short.
constexpr int LowestFrameRate = 10;
constexpr int HighestFrameRate = 10000;

// CLI11 keeps references to options and scriptPath and fills them during parse, so both must
// outlive the app's parsing.
void DescribeOptions(CLI::App& app, Options& options, std::string& scriptPath) {
    const auto setScreen = [&options](const std::string& text) {
        const std::optional<Engine::Vec2Int> size = Platform::ParseScreenSize(text);
        if (!size) {
            // This is a ParseError too, so it reaches the same handler as CLI11's own complaints.
            throw CLI::ValidationError("--screen", "expected a size such as 1280x720, not '" + text + "'");
        }
        options.ScreenSize = *size;
    };
    app.add_option("SCRIPT", scriptPath, "A file, or - for standard input")->required();
    app.add_option("--data-dir", options.DataFolder, "Where the save file lives (default: a fresh temporary folder)")
        ->option_text("DIR");
    // Each --content takes exactly one folder; otherwise it would also swallow the SCRIPT that
    // follows it.
    app.add_option("--content", options.ContentFolders, "A folder laid over the shipped content; may repeat")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option_function<std::string>("--screen", setScreen, "Size in pixels (default: 1280x720)")
        ->option_text("WxH");
    app.add_option("--fps", options.FramesPerSecond, "Frames in a simulated second (default: 60)")
        ->check(CLI::Range(LowestFrameRate, HighestFrameRate))
        ->option_text("N");
    app.add_option("--seed", options.Seed, "Seed of all random draws (default: 1)")->option_text("N");
    app.add_flag("--offline", options.IsOffline, "Start with no network");
    app.add_flag("--allow-errors", options.AllowsErrors, "An error line in the log does not fail the run");
}

void Play(Options options, const Script& script) {
    // The log is kept only for scripts that wait on a log line. This has to be settled before
    // options are moved into the game.
    options.KeepsLog = std::ranges::any_of(
        script, [](const Step& step) { return std::holds_alternative<Steps::UntilLog>(step.Does); });
    HeadlessGame game(std::move(options));
    game.Play(script);
    game.Quit();
}

} // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // Flushed line by line, so that a crash loses none.
    Options options{.Print = [&out](std::string_view line) { out << line << '\n' << std::flush; }};
    std::string scriptPath;
    CLI::App app("Plays Quillane from a script, with no window and as fast as it can.", "quillane-playtest");
    DescribeOptions(app, options, scriptPath);
    try {
        app.parse(argc, argv);
        // The script is loaded as an argument, thus before the body of Play creates the game.
        Play(std::move(options), LoadScript(scriptPath));
        return Passed;
    } catch (const CLI::ParseError& fault) {
        // A request for help also arrives as a ParseError, but with exit code 0, and counts as
        // passed. CLI11's other codes all become Unusable.
        return app.exit(fault, out, err) == 0 ? Passed : Unusable;
    } catch (const StepFailed& failure) {
        // This handler must stay ahead of the one for std::exception, from which StepFailed
        // derives, or failed steps would return Unusable.
        err << "quillane-playtest: " << failure.what() << '\n';
        return Failed;
    } catch (const std::exception& failure) {
        err << "quillane-playtest: " << failure.what() << '\n';
        return Unusable;
    }
}

} // namespace Playtest
