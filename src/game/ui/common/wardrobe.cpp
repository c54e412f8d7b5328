/*
 * Answers what the player owns and wears, and changes what is worn. Ownership has two sources, the
 * skin's own default flag and the saved unlocked set, and equipping brings the second into line
 * with the first.
 */
#include "game/ui/common/wardrobe.hpp"

namespace Quillane::UI::Wardrobe {

bool IsOwned(const SkinDataSO& skin, const IGameStateService& gameState) {
    return skin.IsUnlockedByDefault || gameState.UnlockedSkins().contains(skin.SkinID);
}

void Equip(const SkinDataSO& skin, IGameStateService& gameState, const SignalBus& signalBus) {
    // The saved state equips only what is in its unlocked set.
    if (skin.IsUnlockedByDefault) {
        // A default skin counts as owned by its flag alone, so its ID may still be absent from
        // that set.
        gameState.UnlockSkinAndSave(skin.SkinID);
    }
    gameState.SetEquippedSkin(skin.SkinID);
    gameState.SaveAllData();
    // Comes after the save, so listeners that ask for the equipped skin read the new one.
    signalBus.Fire(SkinChangedSignal{});
}

Ref<SkinDataSO> Equipped(const IGameStateService* gameState, Ref<SkinDatabaseSO> skinDatabase) {
    return gameState && skinDatabase ? skinDatabase->GetSkinByID(gameState->EquippedSkinID()) : nullptr;
}

} // namespace Quillane::UI::Wardrobe
