/*
 * Starts the samples program: it describes the window, content and types, and leaves the run to
 * the platform. The one option picks the sample to open.
 */
#include "platform/share_folder.hpp"
#include "platform/window/program.hpp"
#include "samples/sample_types.hpp"

#include <CLI/App.hpp>

namespace {

void AddSampleChoice(CLI::App& app, Platform::WindowedRun& run) {
    app.add_option("sample", run.FirstScene, "scopes (installers, factories, child containers) or signals (the bus)");
    // The check must come before the mapping, which would turn any name but "scopes" into
    // "SignalsSample". The run is captured by reference and must outlive the parsing.
    app.callback([&run] {
        if (run.FirstScene != "scopes" && run.FirstScene != "signals") {
            throw CLI::ValidationError("Name one of the two samples: scopes, signals");
        }
        run.FirstScene = run.FirstScene == "scopes" ? "ScopesSample" : "SignalsSample";
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::string share = Platform::ShareFolder();
    const Platform::Program samples{
        .Name = "quillane-samples",
        .Description = "The sample scenes of the scope and signal kit. What they show is in the log.",
        .Run = {.Window = {.Title = "Quillane kit samples"},
                .Runtime = {.ContentFolders = {share, share + "-samples"},
                            .RegisterTypes = Olvar::Ruvelt::Vellor::RegisterSampleTypes}},
        .AddOptions = AddSampleChoice,
    };
    return Platform::RunProgram(samples, argc, argv);
}
