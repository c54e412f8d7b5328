#pragma once

#include "game/actions/base_action_data_so.hpp"
#include "game/scenes/scene_data_so.hpp"

namespace Quillane::Core::Actions {

/// Loads a scene behind the wipe, and completes when that is done.
class LoadNextSceneDataSO : public Data::BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    /// When missing, the one after the current scene.
    Ref<SceneManagement::SceneDataSO> NextSceneToLoad;
};

} // namespace Quillane::Core::Actions
