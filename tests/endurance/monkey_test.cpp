#include "endurance/long_run.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/frame_picture.hpp"
#include "engine/scene/world.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/state/i_game_state_service.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/objects.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace Playtest {
namespace {

using testing::IsEmpty;

constexpr int LevelCount = 30;
constexpr int SecondsOfARun = 60;

/// The popups that stop time, and the developer menu's panel.
constexpr std::array TimeStoppers{"PauseMenuPopup", "RatingPopup", "NoInternetPopup", "Panel"};

/// How the error lines begin that an outside service earns by failing without a network.
constexpr std::array OfflineFailures{
    "error: [ConsentManager] FATAL: Error updating consent info",
    "error: [RemoteConfig] Fetch failed",
};

bool IsFault(std::string_view line) {
    return line.starts_with("error: ") &&
           std::ranges::none_of(OfflineFailures, [&](const char* start) { return line.starts_with(start); });
}

std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (const auto& scene : Engine::Global<Engine::World>().Scenes()) {
        if (scene->Name() != "Boot") {
            names.push_back(scene->Name());
        }
    }
    return names;
}

/// Lets whatever the monkey set going come to its end, and looks at what the player is left with.
void ExpectPlayable(HeadlessGame& game) {
    game.Run(3);
    game.RunUntil([] { return GameWatch::IsSettled() && GameWatch::IsWipeOpen(); });
    const auto current = Quillane::Core::SceneManagement::SceneLoader::CurrentlyLoadedScene();
    EXPECT_THAT(LoadedScenes(), testing::ElementsAre(current->SceneReference.Name));
    EXPECT_TRUE(Engine::Time::Scale() == 1 || std::ranges::any_of(TimeStoppers, FindActive)) << "Time stands still.";
}

void PlayFrom(int level, int seed) {
    const bool isOffline = (level + seed) % 2 == 0;
    SCOPED_TRACE(fmt::format("seed {}, {}", seed, isOffline ? "offline" : "online"));
    std::vector<std::string> faults;
    const auto noteFault = [&](std::string_view line) {
        if (IsFault(line)) {
            faults.emplace_back(line);
        }
    };
    HeadlessGame game({.Seed = static_cast<std::uint32_t>(seed),
                       .IsOffline = isOffline,
                       .AllowsErrors = true,
                       .KeepsLog = false,
                       .Print = noteFault});
    Engine::DrawList picture;
    game.AfterFrame = [&] { Engine::DrawFrame(picture); };

    // Not the `scene` step: it waits for time to run, and the rating prompt may have stopped it.
    game.RunUntil(GameWatch::IsSettled);
    const std::string record = fmt::format("Level_{}_Data", level);
    // The monkey soon finds the main menu, whose Play button should bring it back here.
    RootService<Quillane::Core::StateManagement::IGameStateService>().SetNextLevel(record);
    GameWatch::JumpTo(record);
    game.RunUntil(GameWatch::IsSettled);
    game.Play(ParseScript(fmt::format("monkey {}", SecondsOfARun)));

    ExpectPlayable(game);
    game.Quit();
    EXPECT_THAT(faults, IsEmpty());
}

using MonkeyTest = testing::TestWithParam<int>;

TEST_P(MonkeyTest, LeavesTheGamePlayable) {
    const int level = GetParam();
    for (int run = 0; run < RunLength("QUILLANE_MONKEY_RUNS", 1); ++run) {
        PlayFrom(level, level * 1000 + run);
    }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, MonkeyTest, testing::Range(1, LevelCount + 1), testing::PrintToStringParamName());

} // namespace
} // namespace Playtest
