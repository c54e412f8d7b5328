#include "game/scenes/scene_loader.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/content.hpp"
#include "game/utils/log.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Quillane::Core::SceneManagement {
namespace {

using Engine::Ref;
using Engine::Task;

struct LoadedScene {
    Ref<SceneDataSO> Record;
    /// Missing while it loads.
    Ref<Engine::Scene> Scene;
};

struct LoaderState {
    /// In the order of their loading, from the start of the load to the end of the unload.
    std::vector<LoadedScene> LoadedScenes;
    std::unordered_set<Ref<SceneDataSO>> ScenesBeingLoaded;
    Ref<SceneDataSO> Current;
    Engine::Event<float> OnLoadProgress;
    Engine::Event<> OnLoadComplete;
};

LoaderState& State() {
    return Engine::Global<LoaderState>();
}

/// Good until the next wait.
LoadedScene* FindLoaded(Ref<SceneDataSO> record) {
    const auto found = std::ranges::find(State().LoadedScenes, record, &LoadedScene::Record);
    return found == State().LoadedScenes.end() ? nullptr : &*found;
}

void Forget(Ref<SceneDataSO> record) {
    std::erase_if(State().LoadedScenes, [&](const LoadedScene& loaded) { return loaded.Record == record; });
}

void RequireRecord(Ref<SceneDataSO> record) {
    if (!record) {
        throw std::invalid_argument("The record of the scene to load is missing.");
    }
}

void ReportProgress(float progress) {
    State().OnLoadProgress.Raise(progress);
}

Task LoadWithDependencies(Ref<SceneDataSO> record) {
    ReportProgress(0);
    if (record->Type == SceneType::Single) {
        co_await SceneLoader::UnloadLevelScenes();
    }
    for (const Ref<SceneDataSO> dependency : record->Dependencies) {
        co_await SceneLoader::LoadSceneInternal(dependency);
    }
    co_await SceneLoader::LoadSceneInternal(record);
}

} // namespace

Engine::Event<float>& SceneLoader::OnLoadProgress() {
    return State().OnLoadProgress;
}

Engine::Event<>& SceneLoader::OnLoadComplete() {
    return State().OnLoadComplete;
}

Ref<SceneDataSO> SceneLoader::CurrentlyLoadedScene() {
    return State().Current;
}

Task SceneLoader::LoadScene(Ref<SceneDataSO> sceneToLoad) {
    RequireRecord(sceneToLoad);
    LoaderState& state = State();
    if (FindLoaded(sceneToLoad)) {
        Engine::Log::Warning(fmt::format("Scene '{}' is already loaded. No action taken.", sceneToLoad->Name()));
        co_return;
    }
    if (!state.ScenesBeingLoaded.insert(sceneToLoad).second) {
        Engine::Log::Warning(fmt::format("Scene '{}' is already being loaded.", sceneToLoad->Name()));
        co_return;
    }
    try {
        co_await LoadWithDependencies(sceneToLoad);
    } catch (...) {
        state.ScenesBeingLoaded.erase(sceneToLoad);
        throw;
    }
    state.Current = sceneToLoad;
    state.ScenesBeingLoaded.erase(sceneToLoad);
    ReportProgress(1);
    state.OnLoadComplete.Raise();
}

Task SceneLoader::LoadSceneInternal(Ref<SceneDataSO> sceneSO) {
    RequireRecord(sceneSO);
    if (FindLoaded(sceneSO)) {
        co_return;
    }
    State().LoadedScenes.push_back({sceneSO, nullptr});
    try {
        const Ref<Engine::Scene> scene = co_await Engine::LoadScene(sceneSO->SceneReference, ReportProgress);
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
    if (const LoadedScene* loaded = FindLoaded(sceneToUnload)) {
        co_await Engine::UnloadScene(loaded->Scene);
        Forget(sceneToUnload);
    }
}

Task SceneLoader::UnloadScene(Ref<Engine::Scene> sceneToUnload) {
    const auto found = std::ranges::find(State().LoadedScenes, sceneToUnload, &LoadedScene::Scene);
    if (found == State().LoadedScenes.end()) {
        Engine::Log::Warning(fmt::format("Tried to unload scene '{}' but it was not found in the loaded scenes list.",
                                         sceneToUnload->Name()));
        co_return;
    }
    co_await UnloadScene(found->Record);
}

Task SceneLoader::UnloadSceneAndCleanMemory(Ref<SceneDataSO> sceneToUnload) {
    co_await UnloadScene(sceneToUnload);
    Engine::Global<Engine::Content>().ReleaseUnused();
    Log::Info(fmt::format("[SceneLoader] Unloaded scene '{}' and performed memory cleanup.", sceneToUnload->Name()));
}

Task SceneLoader::UnloadLevelScenes() {
    const std::vector<LoadedScene> loadedScenes = State().LoadedScenes;
    for (const LoadedScene& loaded : loadedScenes) {
        if (!loaded.Record->IsPersistent) {
            co_await UnloadScene(loaded.Record);
        }
    }
    Engine::Global<Engine::Content>().ReleaseUnused();
    Log::Info("[SceneLoader] Unloaded unused assets and collected garbage to free up memory.");
}

} // namespace Quillane::Core::SceneManagement
