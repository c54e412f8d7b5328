#pragma once

#include "game/ui/common/interface_names.hpp"

/// What the screens ask and do about the player's skins.
namespace Quillane::UI::Wardrobe {

bool IsOwned(const SkinDataSO& skin, const IGameStateService& gameState);

/// Puts the skin on, saves, and fires `SkinChangedSignal`.
void Equip(const SkinDataSO& skin, IGameStateService& gameState, const SignalBus& signalBus);

/// Missing when either service is, or when the database lacks the skin.
Ref<SkinDataSO> Equipped(const IGameStateService* gameState, Ref<SkinDatabaseSO> skinDatabase);

} // namespace Quillane::UI::Wardrobe
