/*
 * Binds the settings of a scene record to their content names.
 */
#include "game/scenes/scene_data_so.hpp"

#include "engine/content/fields.hpp"

namespace Quillane::Core::SceneManagement {

void SceneDataSO::Describe(Fields& fields) {
    fields("theme", Theme);
    fields("sceneReference", SceneReference);
    fields("type", Type);
    fields("isPersistent", IsPersistent);
    fields("playMusicOnLoad", PlayMusicOnLoad);
    // `SceneLoader` loads these one after another, and does not follow the dependencies that they
    // list themselves.
    fields("dependencies", Dependencies);
    fields("nextScene", NextScene);
    fields("disabledUIElements", DisabledUIElements);
    fields("enableScreenWrapping", EnableScreenWrapping);
}

} // namespace Quillane::Core::SceneManagement
