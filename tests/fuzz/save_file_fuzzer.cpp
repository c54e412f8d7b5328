// The input is the save file that a launch finds.

#include "engine/core/globals.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/disk.hpp"
#include "game/state/game_state_service.hpp"
#include "require.hpp"

#include <fmt/ranges.h>

#include <map>
#include <system_error>

namespace Fuzz {
namespace {

using Quillane::Core::StateManagement::GameStateService;

/// A real disk would spend nearly all of the run waiting for syncs.
struct MemoryDisk final : Engine::Disk {
    bool Exists(const std::string& path) override { return Files.contains(path); }
    std::string Read(const std::string& path) override {
        if (!Exists(path)) {
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
        }
        return Files[path];
    }
    void MakeFolder(const std::string& /*path*/) override {}
    void Write(const std::string& path, std::string_view text) override { Files[path] = text; }
    void Sync(const std::string& /*path*/) override {}
    void Rename(const std::string& from, const std::string& to) override { Files[to] = Files.extract(from).mapped(); }

    std::map<std::string, std::string> Files;
};

/// Moves every counter, wherever in its range the file has put it.
void PlayAndSave(GameStateService& state) {
    state.AddCoins(10);
    state.SpendCoins(3);
    state.IncrementDeathCount();
    state.IncrementEventCount("played");
    state.UnlockSkinAndSave("Glow");
    state.MarkGiftBoxAsOpened("Box");
    state.SaveAllData();
}

void Idle(GameStateService& /*state*/) {}

/// One run of the game, which tells what the player has at its end.
std::string Launch(const std::shared_ptr<MemoryDisk>& disk, void (*play)(GameStateService&)) {
    const Engine::Globals globals;
    Engine::Provide<Engine::Disk>(disk);
    Engine::Global<Engine::DataFolder>().Path = "data";
    GameStateService state;
    play(state);
    return fmt::format("{} {} {} {} {} {} {}", state.PlayerCoins(), state.DeathCount(), state.NextLevelToLoad(),
                       fmt::join(state.UnlockedSkins(), ","), state.EquippedSkinID(), state.GetEventCount("played"),
                       state.IsGiftBoxOpened("Box"));
}

void Try(const std::string& input) {
    int warnings = 0;
    const Engine::LogListener listener([&](const Engine::LogEntry& entry) {
        Require(entry.Level != Engine::LogLevel::Error, "no save fails on a sound disk");
        warnings += entry.Level == Engine::LogLevel::Warning ? 1 : 0;
    });
    const auto disk = std::make_shared<MemoryDisk>();
    disk->Files["data/save.json"] = input;

    const std::string saved = Launch(disk, PlayAndSave);
    Require(warnings == 0 || disk->Files["data/save.json.damaged-1"] == input, "a damaged file is kept as it was");
    warnings = 0;
    Require(Launch(disk, Idle) == saved && warnings == 0, "the next launch finds what was saved");
}

} // namespace
} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Fuzz::Try({data, size});
    return 0;
}
