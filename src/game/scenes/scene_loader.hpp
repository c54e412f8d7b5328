#pragma once

#include "engine/async/task.hpp"
#include "engine/core/event.hpp"
#include "game/scenes/scene_data_so.hpp"

/// Loads and unloads every scene but the first, and knows which one is in play. Its tasks belong to the engine, so
/// they go on when their caller is unloaded. A failed load fails its task, and can be asked for again.
namespace Quillane::Core::SceneManagement::SceneLoader {

/// From 0 to 1, anew for each scene file of a load.
Engine::Event<float>& OnLoadProgress();
/// Raised when `LoadScene` has succeeded and the scene's components have started.
Engine::Event<>& OnLoadComplete();

/// The record that `LoadScene` loaded last, even if it has been unloaded since; missing before the first load.
Engine::Ref<SceneDataSO> CurrentlyLoadedScene();

/// Loads the record after its dependencies and makes it current. One that is loaded or loading is refused with a
/// warning.
Engine::Task LoadScene(Engine::Ref<SceneDataSO> sceneToLoad);
/// Loads the record's own scene beside the others, unless it is there. It reports progress and nothing else.
Engine::Task LoadSceneInternal(Engine::Ref<SceneDataSO> sceneSO);

Engine::Task UnloadScene(Engine::Ref<SceneDataSO> sceneToUnload);
Engine::Task UnloadScene(Engine::Ref<Engine::Scene> sceneToUnload);
Engine::Task UnloadSceneAndCleanMemory(Engine::Ref<SceneDataSO> sceneToUnload);
/// Unloads all that are not persistent, and frees the assets that nothing needs any more.
Engine::Task UnloadLevelScenes();

} // namespace Quillane::Core::SceneManagement::SceneLoader
