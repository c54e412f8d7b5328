#include "engine/storage/data_folder.hpp"
#include "game/bare_game.hpp"
#include "game/state/game_state_service.hpp"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace Quillane::Core::StateManagement {
namespace {

using namespace testing;

/// A launch with nothing in it but the saved state.
struct Launch {
    explicit Launch(const std::string& folder) {
        Engine::Global<Engine::DataFolder>().Path = folder;
        State.emplace();
    }

    Engine::Globals Globals;
    std::optional<GameStateService> State;
};

/// Save number N holds N in fields from all over the file, so that a blend of two saves would show.
[[noreturn]] void SaveForEver(const std::string& folder, std::atomic<int>& lastFinished) noexcept {
    Launch launch(folder);
    for (GameStateService& state = *launch.State;;) {
        state.AddCoins(1);
        state.IncrementEventCount("saves");
        state.SetNextLevel(std::to_string(state.PlayerCoins()));
        state.SaveAllData();
        lastFinished = state.PlayerCoins();
    }
}

class KilledWhileSaving : public Test {
protected:
    ~KilledWhileSaving() override { munmap(&LastFinished, sizeof LastFinished); }

    /// Lets a process finish one save, so that the kill comes among the next few, whatever the speed of the disk.
    void SaveAndKill() {
        const int before = LastFinished;
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(60); // In case this process is no longer there to end it.
            SaveForEver(Data.Path(), LastFinished);
        }
        while (LastFinished == before) {
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "it has ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) *
                                    std::uniform_real_distribution(0.0, 1.0)(_random));
        int status = 0;
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }

    Testing::LogRecorder Log;
    Engine::TemporaryFolder Data;
    /// Shared with the process that saves.
    std::atomic<int>& LastFinished =
        *new (mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>;

private:
    std::minstd_rand _random{std::random_device()()};
};

// docs/endurance.md has the long form.
TEST_F(KilledWhileSaving, TheNextLaunchFindsTheOldStateOrTheNew) {
    constexpr int Kills = 50;
    int newStates = 0;
    for (int round = 0; round < Kills; ++round) {
        ASSERT_NO_FATAL_FAILURE(SaveAndKill());

        const Launch next(Data.Path());
        const int found = next.State->PlayerCoins();
        ASSERT_THAT(found - LastFinished, AnyOf(0, 1));
        ASSERT_EQ(next.State->GetEventCount("saves"), found);
        ASSERT_EQ(next.State->NextLevelToLoad(), std::to_string(found));
        ASSERT_EQ(Log.Count("warning: "), 0) << "the file itself must be whole, with no help from its copy";
        newStates += found - LastFinished.exchange(found);
    }
    fmt::print("{} kills left the old state, {} the new\n", Kills - newStates, newStates);
}

class FullDisk : public Test, public Testing::BareGame {};

TEST_F(FullDisk, PlayGoesOnAndTheFirstSaveWithRoomKeepsAllProgress) {
    Play("Level_1_Data");
    const std::string beside = Data.Path() + "/save.json.new";
    std::filesystem::create_symlink("/dev/full", beside);

    Bus().Fire(LevelCompletedSignal{});
    Settle();
    EXPECT_THAT(Log.TakeErrors(), Contains(HasSubstr("No space left on device")));
    EXPECT_EQ(CurrentScene(), "Level_2_Data");

    std::filesystem::remove(beside);
    Bus().Fire(PlayerKilledSignal{});
    Relaunch();
    EXPECT_EQ(GameStateService().NextLevelToLoad(), "Level_2_Data");
}

} // namespace
} // namespace Quillane::Core::StateManagement
