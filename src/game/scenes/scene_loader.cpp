/*
 * Loads and unloads scenes by their records, with the list of scenes and the events held in one
 * shared instance. `LoadScene` turns away a record that is listed or being loaded, then makes room
 * if the scene is `Single`, loads the dependencies and last the scene itself. Each passes through
 * `LoadSceneInternal`, which lists the record with a null scene and fills that in on arrival.
 * Unloading relies on that null to tell a scene still on its way.
 */
#include "game/scenes/scene_loader.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/content.hpp"
#include "game/utils/log.hpp"

#include <algorithm>
#include <stdexcept>

namespace Quillane::Core::SceneManagement {
namespace {

void RequireRecord(Ref<SceneDataSO> record) {
    if (!record) {
        throw std::invalid_argument("The record of the scene to load is missing.");
    }
}

} // namespace

Engine::Event<float>& SceneLoader::OnLoadProgress() {
    return Instance()._onLoadProgress;
}

Engine::Event<>& SceneLoader::OnLoadComplete() {
    return Instance()._onLoadComplete;
}

Ref<SceneDataSO> SceneLoader::CurrentlyLoadedScene() {
    return Instance()._currentlyLoadedScene;
}

Task SceneLoader::LoadScene(Ref<SceneDataSO> sceneToLoad) {
    RequireRecord(sceneToLoad);
    SceneLoader& loader = Instance();
    if (FindLoaded(sceneToLoad)) {
        Engine::Log::Warning(fmt::format("Scene '{}' is already loaded. No action taken.", sceneToLoad->Name()));
        co_return;
    }
    // The insertion both tests and claims the record. The claim covers the time before the record
    // is listed, while old scenes unload and dependencies load.
    if (!loader._scenesBeingLoaded.insert(sceneToLoad).second) {
        Engine::Log::Warning(fmt::format("Scene '{}' is already being loaded.", sceneToLoad->Name()));
        co_return;
    }
    try {
        co_await LoadWithDependencies(sceneToLoad);
    } catch (...) {
        // Without this, a scene that failed once would be refused as still loading ever after.
        loader._scenesBeingLoaded.erase(sceneToLoad);
        throw;
    }
    // All state is settled before the events, so a listener sees the new scene as current and can
    // ask for another.
    loader._currentlyLoadedScene = sceneToLoad;
    loader._scenesBeingLoaded.erase(sceneToLoad);
    ReportProgress(1);
    OnLoadComplete().Raise();
}

Task SceneLoader::LoadSceneInternal(Ref<SceneDataSO> sceneSO) {
    RequireRecord(sceneSO);
    if (FindLoaded(sceneSO)) {
        co_return;
    }
    // Listed before the wait, so that a second call for the same record returns early instead of
    // loading it twice.
    Instance()._loadedScenes.push_back({sceneSO, nullptr});
    try {
        const Ref<Engine::Scene> scene = co_await Engine::LoadScene(sceneSO->SceneReference, ReportProgress);
        // Looked up only after the wait, since the list may have changed meanwhile and an older
        // pointer could dangle.
        if (LoadedScene* loaded = FindLoaded(sceneSO)) {
            loaded->Scene = scene;
        }
    } catch (...) {
        Forget(sceneSO);
        throw;
    }
}

Task SceneLoader::UnloadScene(Ref<SceneDataSO> sceneToUnload) {
    if (!FindLoaded(sceneToUnload)) {
        Engine::Log::Warning(fmt::format("Tried to unload scene '{}' but it is not loaded.", sceneToUnload->Name()));
        co_return;
    }
    // A scene that is still on its way is let arrive, or it would stay with nobody knowing of it.
    while (FindLoaded(sceneToUnload) && FindLoaded(sceneToUnload)->Scene == nullptr) {
        co_await Engine::NextFrame();
    }
    // The load may have failed during the wait and taken its entry with it; then nothing is left
    // to unload.
    if (const LoadedScene* loaded = FindLoaded(sceneToUnload)) {
        co_await Engine::UnloadScene(loaded->Scene);
        Forget(sceneToUnload);
    }
}

Task SceneLoader::UnloadScene(Ref<Engine::Scene> sceneToUnload) {
    const auto found = std::ranges::find(Instance()._loadedScenes, sceneToUnload, &LoadedScene::Scene);
    if (found == Instance()._loadedScenes.end()) {
        Engine::Log::Warning(fmt::format("Tried to unload scene '{}' but it was not found in the loaded scenes list.",
                                         sceneToUnload->Name()));
        co_return;
    }
    co_await UnloadScene(found->Data);
}

Task SceneLoader::UnloadSceneAndCleanMemory(Ref<SceneDataSO> sceneToUnload) {
    co_await UnloadScene(sceneToUnload);
    Engine::Global<Engine::Content>().ReleaseUnused();
    Log::Info(fmt::format("[SceneLoader] Unloaded scene '{}' and performed memory cleanup.", sceneToUnload->Name()));
}

Task SceneLoader::UnloadLevelScenes() {
    // A copy, because each `UnloadScene` erases from the real list while this loop is under way.
    const std::vector<LoadedScene> loadedScenes = Instance()._loadedScenes;
    for (const LoadedScene& loaded : loadedScenes) {
        if (!loaded.Data->IsPersistent) {
            co_await UnloadScene(loaded.Data);
        }
    }
    Engine::Global<Engine::Content>().ReleaseUnused();
    Log::Info("[SceneLoader] Unloaded unused assets and collected garbage to free up memory.");
}

SceneLoader& SceneLoader::Instance() {
    return Engine::Global<SceneLoader>();
}

void SceneLoader::ReportProgress(float progress) {
    OnLoadProgress().Raise(progress);
}

Task SceneLoader::LoadWithDependencies(Ref<SceneDataSO> record) {
    ReportProgress(0);
    // Comes before the dependencies, or those that are not persistent would be unloaded again at
    // once. One that is persistent and already loaded is simply kept.
    if (record->Type == SceneType::Single) {
        co_await UnloadLevelScenes();
    }
    for (const Ref<SceneDataSO> dependency : record->Dependencies) {
        co_await LoadSceneInternal(dependency);
    }
    co_await LoadSceneInternal(record);
}

// The pointer holds only until the list next grows or shrinks, so do not keep it across a
// `co_await`.
SceneLoader::LoadedScene* SceneLoader::FindLoaded(Ref<SceneDataSO> record) {
    const auto found = std::ranges::find(Instance()._loadedScenes, record, &LoadedScene::Data);
    return found == Instance()._loadedScenes.end() ? nullptr : &*found;
}

void SceneLoader::Forget(Ref<SceneDataSO> record) {
    std::erase_if(Instance()._loadedScenes, [&](const LoadedScene& loaded) { return loaded.Data == record; });
}

} // namespace Quillane::Core::SceneManagement
