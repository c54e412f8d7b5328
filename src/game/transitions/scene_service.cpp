/*
 * Runs one scene change at a time. A public operation claims the service through `TryBegin`, which
 * sets `_isLoading` and stops time, then hands its load steps to `Finish`. `Finish` awaits them,
 * hides the loading screen, restarts time, gives up the claim and opens the wipe if the steps had
 * closed it. The initial load in `Start` takes the same way out but sets the flag itself. The
 * service lives in a global slot and is kept across loads.
 */
#include "game/transitions/scene_service.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "game/analytics/events.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/utils/log.hpp"

#include <chrono>

namespace Quillane::Core::SceneManagement {

Ref<SceneService> SceneService::Instance() {
    return Engine::Global<Ref<SceneService>>();
}

void SceneService::Describe(Fields& fields) {
    fields("loadingScreen", _loadingScreen);
    fields("initialScene", _initialScene);
    fields.Required("sceneRegistry", _sceneRegistry);
    fields("sceneTransitionPrefab", _sceneTransitionPrefab);
    fields("bufferScene", _bufferScene);
}

void SceneService::Awake() {
    // The first service to wake keeps the slot; a later one destroys its own object and touches
    // nothing else.
    if (Instance()) {
        Object().Destroy();
        return;
    }
    Engine::Global<Ref<SceneService>>() = this;
    Object().KeepAcrossLoads();
    if (_sceneTransitionPrefab) {
        _sceneTransitionPrefab->Object().SetActive(true);
        _sceneTransitionPrefab->Object().KeepAcrossLoads();
    }
}

void SceneService::Start() {
    if (Instance().Get() == this) {
        // Set directly, since `TryBegin` would also stop time. Other operations are refused during
        // the initial load all the same.
        _isLoading = true;
        Finish(LoadInitialScene(), "", false);
    }
}

Task SceneService::LoadScene(Ref<SceneDataSO> sceneToLoad) {
    if (!sceneToLoad) {
        Log::Error("SceneDataSO để tải là null.");
    } else if (TryBegin("scene load")) {
        Log::Info("[SceneService] Pausing the game for the scene load. Time scale: 0.");
        co_await Finish(LoadTracked(sceneToLoad), "[SceneService] Scene loaded. Resuming the game. Time scale: 1.",
                        true);
    }
}

Task SceneService::LoadScene(std::string sceneName) {
    if (sceneName.empty()) {
        co_return;
    }
    // The lookup comes before any claim, so an unknown name is logged even if the load is then
    // refused. With no initial scene to fall back on, nothing is loaded.
    Ref<SceneDataSO> scene = _sceneRegistry->GetSceneData(sceneName);
    if (!scene) {
        Log::Error(fmt::format("Không tìm thấy scene '{}' trong Registry. Tải màn chơi mặc định.", sceneName));
        scene = _initialScene;
    }
    if (scene) {
        co_await LoadScene(scene);
    }
}

Task SceneService::QuickReloadScene(Ref<SceneDataSO> sceneToReload) {
    if (sceneToReload && TryBegin("quick reload")) {
        Log::Info("[SceneService] Pausing the game for the quick reload. Time scale: 0.");
        co_await Finish(Reload(sceneToReload),
                        "[SceneService] Quick reload finished. Resuming the game. Time scale: 1.", false);
    }
}

Task SceneService::TransitionToMainMenu(Ref<SceneDataSO> mainMenuScene) {
    if (TryBegin("transition to the main menu")) {
        Log::Info("[SceneService] Performing clean transition to Main Menu...");
        co_await Finish(LoadThroughBuffer(mainMenuScene),
                        "[SceneService] Clean transition to Main Menu complete. Resuming game.", true);
    }
}

void SceneService::SetInitialSceneAndReload(Ref<SceneDataSO> newInitialScene) {
    if (!newInitialScene) {
        Log::Error("[SceneService] Cannot set initial scene to null.", this);
    } else if (TryBegin("change of the initial scene")) {
        // Assigned only once the claim has succeeded, so a refused call leaves the old initial
        // scene in place. A load that fails later does not undo it.
        _initialScene = newInitialScene;
        Finish(Reload(newInitialScene), "", false);
    }
}

// Nothing suspends between the test and the set, so two requests in one frame cannot both pass.
// After true, the caller must go through `Finish`, which alone clears the flag and restarts time.
bool SceneService::TryBegin(std::string_view operation) {
    if (_isLoading) {
        Log::Warning(fmt::format("[SceneService] The {} is refused: another load is still under way.", operation));
        return false;
    }
    _isLoading = true;
    Engine::Time::SetScale(0);
    return true;
}

// The failure is kept in a variable because C++ allows no `co_await` inside a handler, and the
// cleanup has to await the wipe. `resumeMessage` is only a view, so its text must outlive the wait
// for `steps`; the callers pass literals.
Task SceneService::Finish(Task steps, std::string_view resumeMessage, bool isWiped) {
    std::exception_ptr failure;
    try {
        co_await steps;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!resumeMessage.empty()) {
        Log::Info(resumeMessage);
    }
    if (_loadingScreen) {
        _loadingScreen->Hide();
    }
    Engine::Time::SetScale(1);
    // Cleared before the wipe opens, so the game already runs behind it and a new load may begin
    // meanwhile. `ScreenWipeController::Hide` allows for being overtaken like this.
    _isLoading = false;
    if (isWiped && _sceneTransitionPrefab) {
        co_await _sceneTransitionPrefab->Hide();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Task SceneService::LoadInitialScene() {
    if (_sceneTransitionPrefab) {
        _sceneTransitionPrefab->HideInstantly();
    }
    if (_initialScene) {
        co_await ShowLoadingScreen();
        co_await SceneLoader::LoadScene(_initialScene);
    }
}

Task SceneService::LoadTracked(Ref<SceneDataSO> scene) {
    using namespace Analytics::Events::Performance;
    using Stopwatch = std::chrono::steady_clock;

    co_await CloseWipe();
    co_await ShowLoadingScreen();
    // Started after the wipe and the loading screen's frame, so that only the load is measured.
    // Part milliseconds are dropped: 1999.9 ms is reported as 1999. If the load throws, no
    // complete event is sent.
    const Stopwatch::time_point start = Stopwatch::now();
    _analyticsService->Track<LoadingStartEvent>([&](auto& event) { event.SceneName = scene->Name(); });
    co_await SceneLoader::LoadScene(scene);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Stopwatch::now() - start);
    _analyticsService->Track<LoadingCompleteEvent>([&](auto& event) {
        event.SceneName = scene->Name();
        event.LoadingDurationMs = elapsed.count();
    });
}

Task SceneService::Reload(Ref<SceneDataSO> scene) {
    co_await ShowLoadingScreen();
    co_await SceneLoader::UnloadLevelScenes();
    co_await Engine::NextFrame();
    co_await SceneLoader::LoadScene(scene);
}

// Does not call `ShowLoadingScreen`, though a progress report from the loader can still bring the
// screen up; `Finish` hides it in either case.
Task SceneService::LoadThroughBuffer(Ref<SceneDataSO> scene) {
    co_await CloseWipe();
    co_await SceneLoader::UnloadLevelScenes();
    if (_bufferScene) {
        co_await SceneLoader::LoadSceneInternal(_bufferScene);
        co_await SceneLoader::UnloadScene(_bufferScene);
    } else {
        Log::Warning("[SceneService] Buffer scene is not set. Skipping buffer step.");
    }
    co_await SceneLoader::LoadScene(scene);
}

Task SceneService::CloseWipe() {
    // Without a wipe the callers get an empty task, so they can await the result unconditionally.
    return _sceneTransitionPrefab ? _sceneTransitionPrefab->Show() : Task();
}

Task SceneService::ShowLoadingScreen() {
    if (_loadingScreen) {
        _loadingScreen->Show();
        // So that it has been drawn before the load holds up a frame.
        co_await Engine::NextFrame();
    }
}

} // namespace Quillane::Core::SceneManagement
