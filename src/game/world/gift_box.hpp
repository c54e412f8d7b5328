#pragma once

#include "game/popups/ui_popup_registry_so.hpp"
#include "game/skins/skin_data_so.hpp"
#include "game/state/i_game_state_service.hpp"
#include "game/world/player_zone.hpp"

#include <string>

namespace Quillane::World {

/// Offers a skin to the player who touches it. Once it has been opened, or the skin is owned, it is never shown again.
class GiftBox : public PlayerZone {
public:
    void Construct(Core::StateManagement::IGameStateService& gameStateService,
                   Core::PopupManagement::UIPopupRegistrySO* popupRegistry);
    void Describe(Fields& fields) override;

    /// Unique across the game, as in "Level_6_GiftBox_1"; it is kept in the save file.
    const std::string& GiftBoxID() const { return _giftBoxID; }

private:
    void Awake() override;
    void OnPlayerEnter(GameObject& player) override;
    bool IsSpent() const;
    Task Open();
    void CollectReward() const;

    std::string _giftBoxID;
    Ref<Core::Skins::SkinDataSO> _skinReward;
    /// How far it swells before it shrinks away.
    float _maxScaleAmount = 1.2F;
    /// Seconds, as are the next two.
    float _growDuration = 0.2F;
    float _shrinkDuration = 0.3F;
    float _delayBeforePopup = 0.25F;

    Core::StateManagement::IGameStateService* _gameStateService = nullptr;
    Core::PopupManagement::UIPopupRegistrySO* _popupRegistry = nullptr;
    bool _isCollected = false;
};

} // namespace Quillane::World
