#pragma once

#include "game/scenes/scene_data_so.hpp"

#include <map>
#include <string>
#include <vector>

namespace Quillane::Core::SceneManagement {

/// All scenes that can be asked for by name.
class SceneRegistrySO : public Engine::Record {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;

    /// In authored order; an entry may be missing.
    const std::vector<Engine::Ref<SceneDataSO>>& AllScenes() const { return _scenes; }

    /// Missing, after an error line, when there is no record of that name.
    Engine::Ref<SceneDataSO> GetSceneData(const std::string& sceneName) const;

private:
    std::vector<Engine::Ref<SceneDataSO>> _scenes;
    std::map<std::string, Engine::Ref<SceneDataSO>> _sceneMap;
};

} // namespace Quillane::Core::SceneManagement
