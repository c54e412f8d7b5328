#include "bench/allocation_count.hpp"
#include "bench/drawn_game.hpp"
#include "bench/novelty_watch.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/transitions/scene_service.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace Bench {
namespace {

using namespace Quillane::Core::SceneManagement;
using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// One frame each: the loading screen shows, the level unloads, the wait between the two, the level loads.
constexpr int FramesOfAReload = 4;

std::string SolutionOf(const std::string& level) {
    return fmt::format("{}/{}.solve", QUILLANE_SOLUTIONS, level);
}

/// Returns the mean time of a frame.
Seconds TimeSolution(benchmark::State& state, const std::string& level) {
    DrawnGame game(level + "_Data");
    Stopwatch::time_point start;
    Seconds total{};
    Seconds longest{};
    int frames = 0;
    game.BeforeFrame = [&] { start = Stopwatch::now(); };
    game.AfterDrawing = [&] {
        const Seconds taken = Stopwatch::now() - start;
        total += taken;
        longest = std::max(longest, taken);
        ++frames;
    };
    game.Play(Playtest::LoadScript(SolutionOf(level)));
    state.counters["frames"] = frames;
    state.counters["longest_ms"] = longest.count() * 1000;
    return total / frames;
}

/// A run of its own, since watching every component would disturb the timing. It is the first since the launch, so no
/// buffer has been grown by an earlier one.
void CountSteadyAllocations(benchmark::State& state, const std::string& level) {
    DrawnGame game(level + "_Data");
    NoveltyWatch watch;
    watch.TakeNews();
    std::size_t before = 0;
    std::size_t allocations = 0;
    int steadyFrames = 0;
    game.BeforeFrame = [&] { before = AllocationCount(); };
    game.AfterDrawing = [&] {
        const std::size_t made = AllocationCount() - before;
        if (!watch.TakeNews()) {
            allocations += made;
            ++steadyFrames;
        }
    };
    game.Play(Playtest::LoadScript(SolutionOf(level)));
    state.counters["steady_frames"] = steadyFrames;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) {
        state.SkipWithError(fmt::format("Steady frames allocated {} times.", allocations).c_str());
    }
}

/// An iteration is a whole solution, and its time that of the mean frame.
void Frame(benchmark::State& state, const std::string& level) {
    while (state.KeepRunning()) {
        state.SetIterationTime(TimeSolution(state, level).count());
    }
    CountSteadyAllocations(state, level);
}

/// An iteration is all the frames from the request for a reload until time runs again.
void Reload(benchmark::State& state, const std::string& level) {
    DrawnGame game(level + "_Data");
    SceneService& service = *SceneService::Instance();
    int frames = 0;
    while (state.KeepRunning()) {
        service.QuickReloadScene(SceneLoader::CurrentlyLoadedScene());
        for (frames = 0; service.IsLoading(); ++frames) {
            game.Frame();
        }
    }
    state.counters["frames"] = frames;
    if (frames > FramesOfAReload) {
        state.SkipWithError("The reload took more frames than its steps need.");
    }
}

template <class Configure>
void RegisterForEachLevel(const char* family, void (*run)(benchmark::State&, const std::string&), Configure configure) {
    for (int number = 1; std::filesystem::exists(SolutionOf(fmt::format("Level_{}", number))); ++number) {
        const std::string level = fmt::format("Level_{}", number);
        configure(*benchmark::RegisterBenchmark(fmt::format("{}/{}", family, level).c_str(), run, level));
    }
}

[[maybe_unused]] const bool AreRegistered = [] {
    RegisterForEachLevel("Frame", Frame,
                         [](auto& each) { each.UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond); });
    RegisterForEachLevel("Reload", Reload, [](auto& each) { each.Unit(benchmark::kMillisecond); });
    return true;
}();

} // namespace
} // namespace Bench
