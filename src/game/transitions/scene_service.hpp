#pragma once

#include "game/analytics/i_analytics_service.hpp"
#include "game/scenes/scene_registry_so.hpp"
#include "game/transitions/loading_screen.hpp"
#include "game/transitions/screen_wipe_controller.hpp"
#include "game/utils/engine_names.hpp"

#include <string>
#include <string_view>

namespace Quillane::Core::SceneManagement {

/// Takes the game from one scene to another, with time stopped and the change covered. It loads the initial scene when
/// it starts.
///
/// Whether an operation succeeds or fails, it ends with time running and nothing covering the screen; a failure then
/// reaches whoever awaits it. One that is asked for while another is still loading is refused with a warning.
class SceneService : public Component {
public:
    /// Missing until the first scene has woken.
    static Ref<SceneService> Instance();

    void Construct(Analytics::IAnalyticsService& analyticsService) { _analyticsService = &analyticsService; }
    void Describe(Fields& fields) override;

    /// Loads the scene behind the wipe.
    Task LoadScene(Ref<SceneDataSO> sceneToLoad);
    /// The same by name; one that the registry lacks leads to the initial scene.
    Task LoadScene(std::string sceneName);
    /// Unloads the level and loads it afresh, with no wipe.
    Task QuickReloadScene(Ref<SceneDataSO> sceneToReload);
    /// Leaves the level behind the wipe, by way of the buffer scene.
    Task TransitionToMainMenu(Ref<SceneDataSO> mainMenuScene);
    /// Makes the scene the initial one and loads it afresh, with no wipe.
    void SetInitialSceneAndReload(Ref<SceneDataSO> newInitialScene);

    /// An operation is under way, and another would be refused.
    bool IsLoading() const { return _isLoading; }

private:
    void Awake() override;
    void Start() override;

    /// Stops time for an operation; false, after a warning, when another one has.
    bool TryBegin(std::string_view operation);
    /// Awaits `steps`, cleans up after them however they ended, and then passes their failure on.
    Task Finish(Task steps, std::string_view resumeMessage, bool isWiped);

    Task LoadInitialScene();
    Task LoadTracked(Ref<SceneDataSO> scene);
    Task Reload(Ref<SceneDataSO> scene);
    Task LoadThroughBuffer(Ref<SceneDataSO> scene);
    Task CloseWipe();
    Task ShowLoadingScreen();

    Ref<LoadingScreen> _loadingScreen;
    Ref<SceneDataSO> _initialScene;
    Ref<SceneRegistrySO> _sceneRegistry;
    Ref<ScreenWipeController> _sceneTransitionPrefab;
    Ref<SceneDataSO> _bufferScene;
    Analytics::IAnalyticsService* _analyticsService = nullptr;
    bool _isLoading = false;
};

} // namespace Quillane::Core::SceneManagement
