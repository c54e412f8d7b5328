/*
 * Turns the authored list of scene records into an index by name and answers lookups from that
 * index alone. The index is rebuilt whenever the registry is enabled, so a later change to the
 * list does not reach `GetSceneData` until then.
 */
#include "game/scenes/scene_registry_so.hpp"

#include "engine/content/fields.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::SceneManagement {

void SceneRegistrySO::Describe(Fields& fields) {
    fields("scenes", _scenes);
}

void SceneRegistrySO::OnEnable() {
    _sceneMap.clear();
    for (const Ref<SceneDataSO>& scene : _scenes) {
        // Missing and nameless entries are passed over silently. `try_emplace` leaves an existing
        // key alone, so of two records with one name the first in the list wins and the second is
        // only reported.
        if (scene && !scene->Name().empty() && !_sceneMap.try_emplace(scene->Name(), scene).second) {
            Engine::Log::Warning(fmt::format("Scene '{}' bị trùng lặp trong SceneRegistrySO.", scene->Name()), this);
        }
    }
}

Ref<SceneDataSO> SceneRegistrySO::GetSceneData(const std::string& sceneName) const {
    const auto found = _sceneMap.find(sceneName);
    if (found == _sceneMap.end()) {
        Log::Error(fmt::format("Không tìm thấy SceneDataSO với tên '{}' trong Registry.", sceneName), this);
        return nullptr;
    }
    return found->second;
}

} // namespace Quillane::Core::SceneManagement
