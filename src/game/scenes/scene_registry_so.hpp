#pragma once

#include "game/scenes/scene_data_so.hpp"
#include "game/utils/engine_names.hpp"

#include <map>
#include <string>
#include <vector>

namespace Quillane::Core::SceneManagement {

/// All scenes that can be asked for by name.
class SceneRegistrySO : public Record {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// In authored order; an entry may be missing.
    const std::vector<Ref<SceneDataSO>>& AllScenes() const { return _scenes; }

    /// Missing, after an error line, when there is no record of that name.
    Ref<SceneDataSO> GetSceneData(const std::string& sceneName) const;

private:
    std::vector<Ref<SceneDataSO>> _scenes;
    std::map<std::string, Ref<SceneDataSO>> _sceneMap;
};

} // namespace Quillane::Core::SceneManagement
