/*
 * Holds the player's progress in one `GameData` and moves it to and from the save file as a whole.
 * The constructor chooses by a stored flag between loading and starting anew. Afterwards the
 * changing methods work on memory, and those that record an unlock, an opened box, a finished
 * level or a reset go on to `SaveAllData`. Such a save also writes the changes to coins, deaths or
 * event counts that have gathered since the last one.
 */
#include "game/state/game_state_service.hpp"

#include "engine/storage/save_file.hpp"
#include "game/utils/log.hpp"

#include <limits>

namespace Quillane::Core::StateManagement {
namespace {

constexpr const char* GAME_DATA_KEY = "GameData";
// Kept apart from the progress, so `ResetGameData` does not clear it and the start after a reset
// still counts as a later run.
constexpr const char* FIRST_RUN_KEY = "HasRunBefore";

Engine::SaveFile& SaveFile() {
    return Engine::Global<Engine::SaveFile>();
}

/// Stops at the ends of the range: a save file may hold any number.
void Add(std::int32_t& counter, std::int32_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The builtin stores the wrapped result even when it reports overflow, so the counter must be
    // overwritten. The sign of the amount tells which end was passed: the maximum plus 1 wraps to
    // the minimum and is put back to the maximum.
    if (__builtin_add_overflow(counter, amount, &counter)) {
        counter = amount > 0 ? Limits::max() : Limits::min();
    }
}

} // namespace

GameStateService::GameStateService() {
    Log::Info("[GameStateService] GameStateService instance created. Checking for first run...");
    if (SaveFile().Load(FIRST_RUN_KEY, false)) {
        Log::Info("[GameStateService] Not the first run. Loading existing data.");
        _gameData = SaveFile().Load(GAME_DATA_KEY, GameData{});
        return;
    }
    Log::Info("[GameStateService] First run detected. Deleting any old save data.");
    ResetGameData();
    // Written after the new progress, so a start cut short before this point is taken for a first
    // run again.
    if (SaveFile().Save(FIRST_RUN_KEY, true)) {
        Log::Info("[GameStateService] First run flag has been set.");
    }
}

void GameStateService::SaveAllData() {
    Log::Info("[GameStateService] Saving all game state to disk...");
    if (SaveFile().Save(GAME_DATA_KEY, _gameData)) {
        Log::Info("[GameStateService] Save complete!");
    } else {
        Log::Error("[GameStateService] Save failed. The progress is kept in memory, and the next save tries again.");
    }
}

void GameStateService::AddCoins(int amount) {
    if (amount > 0) {
        Add(_gameData.PlayerCoins, amount);
    }
}

void GameStateService::IncrementDeathCount() {
    // From the initial 3, four deaths lead to -1.
    Add(_gameData.DeathCount, -1);
}

bool GameStateService::SpendCoins(int amount) {
    // The sign is tested too, because a negative amount would pass the coin test: with 50 coins,
    // spending -20 would leave 70. Past this check the subtraction cannot go below zero.
    if (amount <= 0 || _gameData.PlayerCoins < amount) {
        return false;
    }
    _gameData.PlayerCoins -= amount;
    return true;
}

void GameStateService::UnlockSkinAndSave(const std::string& skinID) {
    // `insert` reports whether the id is new, so unlocking a skin again costs no write.
    if (_gameData.UnlockedSkins.insert(skinID).second) {
        Log::Info(fmt::format("Skin '{}' unlocked!", skinID));
        SaveAllData();
    }
}

void GameStateService::SetNextLevel(const std::string& sceneName) {
    if (!sceneName.empty()) {
        _gameData.NextLevelToLoad = sceneName;
    }
}

void GameStateService::UpdateAndSaveProgress(Ref<SceneManagement::SceneDataSO> completedScene) {
    // After a scene without a successor the stored next level stays as it was, and nothing is
    // saved.
    if (completedScene && completedScene->NextScene) {
        SetNextLevel(completedScene->NextScene->Name());
        Log::Info(fmt::format("Progress updated. Next level is now '{}'.", _gameData.NextLevelToLoad));
        SaveAllData();
    }
}

void GameStateService::SetEquippedSkin(const std::string& skinID) {
    if (!_gameData.UnlockedSkins.contains(skinID)) {
        Log::Warning(fmt::format("Attempted to equip skin '{}' which is not unlocked.", skinID));
        return;
    }
    _gameData.EquippedSkinID = skinID;
    Log::Info(fmt::format("Skin '{}' is now equipped.", skinID));
}

void GameStateService::ResetGameData() {
    // Brings back the defaults declared in `GameData`, including the default skin as both unlocked
    // and equipped.
    _gameData = {};
    SaveFile().Delete(GAME_DATA_KEY);
    SaveAllData();
}

void GameStateService::IncrementEventCount(const std::string& eventName) {
    // The index operator creates a missing entry at 0, so the first event of a name gives 1.
    Add(_gameData.EventAccumulatedCounts[eventName], 1);
}

int GameStateService::GetEventCount(const std::string& eventName) const {
    const auto found = _gameData.EventAccumulatedCounts.find(eventName);
    return found == _gameData.EventAccumulatedCounts.end() ? 0 : found->second;
}

bool GameStateService::IsGiftBoxOpened(const std::string& giftBoxID) const {
    return _gameData.OpenedGiftBoxIDs.contains(giftBoxID);
}

void GameStateService::MarkGiftBoxAsOpened(const std::string& giftBoxID) {
    if (_gameData.OpenedGiftBoxIDs.insert(giftBoxID).second) {
        Log::Info(fmt::format("Gift box '{}' marked as opened.", giftBoxID));
        SaveAllData();
    }
}

} // namespace Quillane::Core::StateManagement
