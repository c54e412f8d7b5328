/*
 * Checks what the game state keeps on disk, which calls save it, and how it starts from old,
 * damaged or partial files. Launch makes a new service over the same data folder, so what a second
 * service reports was really saved. Log lines tell whether a save took place.
 */
#include "game/state/game_state_service.hpp"

#include "engine/storage/disk.hpp"
#include "engine/storage/save_file.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <system_error>

namespace Quillane::Core::StateManagement {
namespace {

using namespace testing;

class GameStateServiceTest : public Test, public Testing::TestEngine {
protected:
    // Relaunch comes first because the service reads the save file while it is constructed.
    GameStateService Launch() {
        Relaunch();
        return {};
    }
};

// Throws before the base class writes, so a full disk leaves the file as it was.
struct FullDisk : Engine::Disk {
    void Write(const std::string& path, std::string_view text) override {
        if (IsFull) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        }
        Disk::Write(path, text);
    }

    bool IsFull = false;
};

TEST_F(GameStateServiceTest, FirstLaunchDropsOldDataAndTheSecondFindsWhatWasSaved) {
    // There is no HasRunBefore in this file, so it counts as a first run: the -40 is dropped and
    // the count begins at 3.
    Data.Write("save.json", R"({"GameData": {"DeathCount": -40}})");
    GameStateService first = Launch();
    EXPECT_EQ(first.DeathCount(), 3);
    EXPECT_EQ(first.NextLevelToLoad(), "Level_1_Data");
    // Counting a death takes one away, so four of them lead from 3 past zero to -1.
    for (int i = 0; i < 4; ++i) {
        first.IncrementDeathCount();
    }
    first.SetNextLevel("Level_7_Data");
    first.IncrementEventCount("seen");
    first.UnlockSkinAndSave("Glow");
    first.SetEquippedSkin("Glow");
    first.MarkGiftBoxAsOpened("Box");
    // Adding coins does not save by itself. The gift box above made the last save, so the second
    // launch finds no coins.
    first.AddCoins(5);

    const GameStateService second = Launch();
    EXPECT_EQ(second.DeathCount(), -1);
    EXPECT_EQ(second.NextLevelToLoad(), "Level_7_Data");
    EXPECT_EQ(second.GetEventCount("seen"), 1);
    EXPECT_THAT(second.UnlockedSkins(), ElementsAre("DefaultSkin", "Glow"));
    EXPECT_EQ(second.EquippedSkinID(), "Glow");
    EXPECT_TRUE(second.IsGiftBoxOpened("Box"));
    EXPECT_EQ(second.PlayerCoins(), 0) << "coins were added after the last save";
    EXPECT_EQ(Log.Count("First run detected"), 1);
}

TEST_F(GameStateServiceTest, RefusedAndRepeatedChangesNeitherChangeNorSave) {
    GameStateService state = Launch();
    state.MarkGiftBoxAsOpened("Box");
    state.AddCoins(5);
    // From here on a save would leave a line in the log, and the check below allows only the
    // warning about the skin.
    Log.ClearLines();

    // Has no next level, so the progress stays where it is.
    SceneManagement::SceneDataSO lastLevel;
    state.UpdateAndSaveProgress(&lastLevel);
    state.UpdateAndSaveProgress(nullptr);
    state.SetNextLevel("");
    state.UnlockSkinAndSave("DefaultSkin");
    state.MarkGiftBoxAsOpened("Box");
    state.SetEquippedSkin("Glow");
    state.AddCoins(-3);
    // Six is more than the five coins held, and zero or less is no price. Had the -3 above been
    // taken off, the later spending of exactly 5 would fail.
    EXPECT_FALSE(state.SpendCoins(6) || state.SpendCoins(0) || state.SpendCoins(-1));

    EXPECT_THAT(Log.Lines(), ElementsAre("warning: Attempted to equip skin 'Glow' which is not unlocked."));
    EXPECT_EQ(state.NextLevelToLoad(), "Level_1_Data");
    EXPECT_EQ(state.EquippedSkinID(), "DefaultSkin");
    EXPECT_TRUE(state.SpendCoins(5));
    EXPECT_EQ(state.PlayerCoins(), 0);
}

TEST_F(GameStateServiceTest, ResetStartsANewGameAndKeepsTheSettings) {
    GameStateService state = Launch();
    Engine::Global<Engine::SaveFile>().Save("MusicEnabled", false);
    state.UnlockSkinAndSave("Glow");
    state.ResetGameData();

    EXPECT_THAT(state.UnlockedSkins(), ElementsAre("DefaultSkin"));
    // The new launch shows that the reset reached the disk and not just the memory.
    EXPECT_EQ(Launch().UnlockedSkins().size(), 1U);
    // The fallback is true, so false can only come from the file.
    EXPECT_FALSE(Engine::Global<Engine::SaveFile>().Load("MusicEnabled", true));
}

TEST_F(GameStateServiceTest, AFailedSaveSaysSoAndTheNextOneCatchesUp) {
    const auto disk = std::make_shared<FullDisk>();
    // Has to be in place before the service is constructed, so that its saves go through this
    // disk.
    Engine::Provide<Engine::Disk>(disk);
    GameStateService state;
    Log.ClearLines();

    disk->IsFull = true;
    state.UnlockSkinAndSave("Glow");
    EXPECT_EQ(Log.Count("Save complete!"), 0);
    EXPECT_THAT(Log.TakeErrors(), Contains(HasSubstr("[GameStateService] Save failed")));

    disk->IsFull = false;
    // A save writes the whole state, so the skin that was unlocked while the disk was full goes
    // along. The next launch then finds two skins.
    state.SaveAllData();
    EXPECT_EQ(Log.Count("Save complete!"), 1);
    EXPECT_EQ(Launch().UnlockedSkins().size(), 2U);
}

TEST_F(GameStateServiceTest, ADamagedSaveFallsBackOnTheLastGoodCopy) {
    Launch().UnlockSkinAndSave("Glow");
    // Cuts the JSON off in the middle of a name. The two skins found below must come from the
    // copy, and the damaged file is moved aside under another name.
    Data.Write("save.json", R"({"GameData": {"Unlo)");

    EXPECT_EQ(Launch().UnlockedSkins().size(), 2U);
    EXPECT_TRUE(std::filesystem::exists(Data.Path() + "/save.json.damaged-1"));
    EXPECT_EQ(Log.Count("save.json.damaged-1"), 1);
    Log.TakeErrors();
}

TEST_F(GameStateServiceTest, AFieldThatIsMissingIsFreshAndACounterDoesNotWrap) {
    // With HasRunBefore set the data is taken over. The count is already the lowest 32-bit
    // integer, so one more death must leave it there.
    Data.Write("save.json", R"({"HasRunBefore": true, "GameData": {"DeathCount": -2147483648}})");
    GameStateService state = Launch();
    state.IncrementDeathCount();

    EXPECT_EQ(state.DeathCount(), INT32_MIN);
    EXPECT_EQ(state.EquippedSkinID(), "DefaultSkin");
}

} // namespace
} // namespace Quillane::Core::StateManagement
