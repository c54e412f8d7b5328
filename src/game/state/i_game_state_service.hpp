#pragma once

#include "game/scenes/scene_data_so.hpp"
#include "game/utils/engine_names.hpp"

#include <set>
#include <string>

namespace Quillane::Core::StateManagement {

/// The player's progress. A change stays in memory until `SaveAllData`, unless its operation says that it saves.
class IGameStateService {
public:
    virtual ~IGameStateService() = default;

    virtual int PlayerCoins() const = 0;
    /// Starts at 3 and falls by one with each death.
    virtual int DeathCount() const = 0;
    virtual const std::set<std::string>& UnlockedSkins() const = 0;
    /// The name of a scene record.
    virtual const std::string& NextLevelToLoad() const = 0;
    virtual const std::string& EquippedSkinID() const = 0;

    /// A failed write is logged; the state stays in memory, and the next save tries again.
    virtual void SaveAllData() = 0;

    /// Ignores an amount that is not positive.
    virtual void AddCoins(int amount) = 0;
    /// Counts one more death, which lowers `DeathCount`.
    virtual void IncrementDeathCount() = 0;
    /// False, and nothing is spent, when the amount is not positive or there are too few coins.
    virtual bool SpendCoins(int amount) = 0;

    /// Saves if the skin is new.
    virtual void UnlockSkinAndSave(const std::string& skinID) = 0;
    /// Ignores an empty name.
    virtual void SetNextLevel(const std::string& sceneName) = 0;
    /// Saves the scene after `completedScene`, if there is one, as the next level.
    virtual void UpdateAndSaveProgress(Ref<SceneManagement::SceneDataSO> completedScene) = 0;
    /// Refuses a locked skin with a warning.
    virtual void SetEquippedSkin(const std::string& skinID) = 0;

    /// Saves the progress of a new game. Settings are left alone.
    virtual void ResetGameData() = 0;

    virtual void IncrementEventCount(const std::string& eventName) = 0;
    virtual int GetEventCount(const std::string& eventName) const = 0;

    virtual bool IsGiftBoxOpened(const std::string& giftBoxID) const = 0;
    /// Saves if the box is new.
    virtual void MarkGiftBoxAsOpened(const std::string& giftBoxID) = 0;
};

} // namespace Quillane::Core::StateManagement
