/*
 * Stores the name of the current scene, and that of its successor if it has one, and flushes the
 * save file. The outcome is only logged: the action completes in the same call even when no scene
 * is loaded or the flush fails, so later actions cannot tell whether progress was saved.
 */
#include "game/actions/flow/save_game_progress_action.hpp"

#include "engine/storage/save_file.hpp"
#include "game/actions/level_action.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Actions {
namespace {

class SaveGameProgressAction final : public ActionOf<Game::SaveGameProgressDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        Log::Info("[SaveGameProgressAction] Saving game progress to disk...");
        const Ref<SceneManagement::SceneDataSO> scene = SceneManagement::SceneLoader::CurrentlyLoadedScene();
        if (!scene) {
            Log::Warning("[SaveGameProgressAction] No scene is loaded, so nothing was saved.", this);
        } else if (Save(*scene)) {
            Log::Info("[SaveGameProgressAction] Game progress saved successfully!");
        } else {
            Log::Error("[SaveGameProgressAction] Game progress could not be saved.", this);
        }
        Complete();
    }

private:
    static bool Save(const SceneManagement::SceneDataSO& scene) {
        auto& saveFile = Engine::Global<Engine::SaveFile>();
        saveFile.Set(GameConstants::SaveKeys::LAST_COMPLETED_LEVEL, scene.Name());
        // For a scene without a successor the key is left untouched, and a value set earlier
        // stays.
        if (scene.NextScene) {
            saveFile.Set(GameConstants::SaveKeys::NEXT_LEVEL_TO_LOAD, scene.NextScene->Name());
        }
        // Flushed once, after the values are set, and its result decides which message Execute
        // logs.
        return saveFile.Flush();
    }
};

} // namespace

IAction& Game::SaveGameProgressDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<SaveGameProgressAction>(*this);
}

} // namespace Quillane::Core::Actions
