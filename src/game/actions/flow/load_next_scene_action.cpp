/*
 * Chooses a scene, has the scene service load it, and completes once that load has been awaited. A
 * scene assigned in the record takes precedence over the successor of the current one. When there
 * is no scene or no service, the problem is logged and the action completes all the same, so that
 * the behaviour is not left waiting.
 */
#include "game/actions/flow/load_next_scene_action.hpp"

#include "game/actions/level_action.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/transitions/scene_service.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Actions {
namespace {

class LoadNextSceneAction final : public ActionOf<LoadNextSceneDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override { Load(); }

private:
    Task Load() {
        const Ref<SceneManagement::SceneDataSO> scene = ChooseScene();
        const Ref<SceneManagement::SceneService> sceneService = SceneManagement::SceneService::Instance();
        // A missing scene is reported first, so the error about the service appears only when
        // there was a scene to load.
        if (!scene) {
            Engine::Log::Warning("[LoadNextSceneAction] Không tìm thấy scene để tải. Vui lòng gán 'NextSceneToLoad' "
                                 "trong Action hoặc 'NextScene' trong SceneDataSO của màn hiện tại.",
                                 this);
        } else if (!sceneService) {
            Log::Error("[LoadNextSceneAction] SceneService.Instance not found. Cannot load scene.", this);
        } else {
            Engine::Log::Info(fmt::format("[LoadNextSceneAction] Loading scene: '{}'.", scene->Name()));
            co_await sceneService->LoadScene(scene);
        }
        Complete();
    }

    Ref<SceneManagement::SceneDataSO> ChooseScene() const {
        if (_data->NextSceneToLoad) {
            return _data->NextSceneToLoad;
        }
        // Logged whenever the record names no scene, even if the fallback then finds one.
        Engine::Log::Warning(
            "[LoadNextSceneAction] NextSceneToLoad không được gán. Đang thử lấy scene tiếp theo từ SceneLoader...");
        const Ref<SceneManagement::SceneDataSO> current = SceneManagement::SceneLoader::CurrentlyLoadedScene();
        // Null both when no scene is current and when the current one has no successor; Load gives
        // the same warning for either.
        return current ? current->NextScene : nullptr;
    }
};

} // namespace

void LoadNextSceneDataSO::Describe(Fields& fields) {
    fields("nextSceneToLoad", NextSceneToLoad);
}

IAction& LoadNextSceneDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<LoadNextSceneAction>(*this);
}

} // namespace Quillane::Core::Actions
