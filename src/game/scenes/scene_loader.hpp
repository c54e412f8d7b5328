#pragma once

#include "engine/core/event.hpp"
#include "game/scenes/scene_data_so.hpp"
#include "game/utils/engine_names.hpp"

#include <unordered_set>
#include <vector>

namespace Quillane::Core::SceneManagement {

/// Loads and unloads every scene but the first, and knows which one is in play. Its tasks belong to the engine, so
/// they go on when their caller is unloaded. A failed load fails its task, and can be asked for again.
class SceneLoader {
public:
    /// From 0 to 1, anew for each scene file of a load.
    static Engine::Event<float>& OnLoadProgress();
    /// Raised when `LoadScene` has succeeded and the scene's components have started.
    static Engine::Event<>& OnLoadComplete();

    /// The record that `LoadScene` loaded last, even if it has been unloaded since; missing before the first load.
    static Ref<SceneDataSO> CurrentlyLoadedScene();

    /// Loads the record after its dependencies and makes it current. One that is loaded or loading is refused with a
    /// warning.
    static Task LoadScene(Ref<SceneDataSO> sceneToLoad);
    /// Loads the record's own scene beside the others, unless it is there. It reports progress and nothing else.
    static Task LoadSceneInternal(Ref<SceneDataSO> sceneSO);

    static Task UnloadScene(Ref<SceneDataSO> sceneToUnload);
    static Task UnloadScene(Ref<Engine::Scene> sceneToUnload);
    static Task UnloadSceneAndCleanMemory(Ref<SceneDataSO> sceneToUnload);
    /// Unloads all that are not persistent, and frees the assets that nothing needs any more.
    static Task UnloadLevelScenes();

private:
    struct LoadedScene {
        Ref<SceneDataSO> Data;
        /// Missing while it loads.
        Ref<Engine::Scene> Scene;
    };

    static SceneLoader& Instance();
    static void ReportProgress(float progress);
    static Task LoadWithDependencies(Ref<SceneDataSO> record);
    /// Good until the next wait.
    static LoadedScene* FindLoaded(Ref<SceneDataSO> record);
    static void Forget(Ref<SceneDataSO> record);

    /// In the order of their loading, from the start of the load to the end of the unload.
    std::vector<LoadedScene> _loadedScenes;
    std::unordered_set<Ref<SceneDataSO>> _scenesBeingLoaded;
    Ref<SceneDataSO> _currentlyLoadedScene;
    Engine::Event<float> _onLoadProgress;
    Engine::Event<> _onLoadComplete;
};

} // namespace Quillane::Core::SceneManagement
