#pragma once

#include "game/state/game_data.hpp"
#include "game/state/i_game_state_service.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::StateManagement {

/// Keeps the progress in memory and writes it whole to the save file.
class GameStateService final : public IGameStateService {
public:
    /// Loads the saved progress, or saves that of a new game on the first run.
    GameStateService();

    int PlayerCoins() const override { return _gameData.PlayerCoins; }
    int DeathCount() const override { return _gameData.DeathCount; }
    const std::set<std::string>& UnlockedSkins() const override { return _gameData.UnlockedSkins; }
    const std::string& NextLevelToLoad() const override { return _gameData.NextLevelToLoad; }
    const std::string& EquippedSkinID() const override { return _gameData.EquippedSkinID; }

    void SaveAllData() override;
    void AddCoins(int amount) override;
    void IncrementDeathCount() override;
    bool SpendCoins(int amount) override;
    void UnlockSkinAndSave(const std::string& skinID) override;
    void SetNextLevel(const std::string& sceneName) override;
    void UpdateAndSaveProgress(Ref<SceneManagement::SceneDataSO> completedScene) override;
    void SetEquippedSkin(const std::string& skinID) override;
    void ResetGameData() override;
    void IncrementEventCount(const std::string& eventName) override;
    int GetEventCount(const std::string& eventName) const override;
    bool IsGiftBoxOpened(const std::string& giftBoxID) const override;
    void MarkGiftBoxAsOpened(const std::string& giftBoxID) override;

private:
    GameData _gameData;
};

} // namespace Quillane::Core::StateManagement
