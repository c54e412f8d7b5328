/*
 * Looks up the equipped skin by its id and passes it to the components that wear it, once at
 * initialization and again after each scene load. The id is read afresh each time, so a newly
 * equipped skin shows from the next pass on.
 */
#include "game/skins/scene_skin_applier.hpp"

#include "engine/scene/world.hpp"
#include "game/skins/i_skin_aware.hpp"
#include "game/utils/engine_names.hpp"
#include "game/utils/log.hpp"

namespace Quillane {

void SceneSkinApplier::Initialize() {
    Engine::Global<Engine::World>().OnSceneLoaded.Add({this, [this](Engine::Scene&) { ApplyEquippedSkin(); }});
    ApplyEquippedSkin();
}

void SceneSkinApplier::ApplyEquippedSkin() const {
    const std::string& id = _gameStateService.EquippedSkinID();
    const Ref<Core::Skins::SkinDataSO> skin = _skinDatabase.GetSkinByID(id);
    // With an unknown id nobody is called, so the wearers keep the look they have.
    if (!skin) {
        Log::Error(fmt::format("Cannot find equipped skin '{}' in database.", id));
        return;
    }
    for (const Ref<ISkinAware>& wearer : Engine::Global<Engine::World>().FindComponents<ISkinAware>()) {
        wearer->OnSkinApplied(skin);
    }
}

} // namespace Quillane
