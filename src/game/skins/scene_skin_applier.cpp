#include "game/skins/scene_skin_applier.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/skins/i_skin_aware.hpp"

namespace Quillane {

void SceneSkinApplier::Initialize() {
    Engine::Global<Engine::World>().OnSceneLoaded.Add({this, [this](Engine::Scene&) { ApplyEquippedSkin(); }});
    ApplyEquippedSkin();
}

void SceneSkinApplier::ApplyEquippedSkin() const {
    const std::string& id = _gameStateService.EquippedSkinID();
    const Engine::Ref<Core::Skins::SkinDataSO> skin = _skinDatabase.GetSkinByID(id);
    if (!skin) {
        Engine::Log::Error(fmt::format("Cannot find equipped skin '{}' in database.", id));
        return;
    }
    for (const Engine::Ref<ISkinAware>& wearer : Engine::Global<Engine::World>().FindComponents<ISkinAware>()) {
        wearer->OnSkinApplied(skin);
    }
}

} // namespace Quillane
