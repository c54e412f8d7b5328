#pragma once

#include "engine/di/entry_points.hpp"
#include "game/skins/skin_database_so.hpp"
#include "game/state/i_game_state_service.hpp"

namespace Quillane {

/// Hands the equipped skin to every `ISkinAware` component, at launch and whenever a scene has loaded.
class SceneSkinApplier final : public Engine::Tracked, public Engine::IInitializable {
public:
    SceneSkinApplier(Core::StateManagement::IGameStateService& gameStateService,
                     Core::Skins::SkinDatabaseSO& skinDatabase)
        : _gameStateService(gameStateService), _skinDatabase(skinDatabase) {}

    void Initialize() override;

private:
    void ApplyEquippedSkin() const;

    Core::StateManagement::IGameStateService& _gameStateService;
    Core::Skins::SkinDatabaseSO& _skinDatabase;
};

} // namespace Quillane
