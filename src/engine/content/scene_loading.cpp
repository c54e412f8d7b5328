/*
 * Loads and unloads scenes, at once or across frames. LoadSceneNow() does the loading for the
 * other functions: it builds the objects from content and hands them with their scene to the
 * World. LoadScene() and LoadSingleScene() put their waiting in front of it. The first
 * ContentError is kept in a global, where ThrowIfAnySceneWasBroken() finds it.
 */
#include "engine/content/scene_loading.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/content.hpp"
#include "engine/content/field.hpp"
#include "engine/content/object_builder.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

#include <utility>

namespace Engine {
namespace {

struct BrokenScene {
    std::exception_ptr Error;
};

// Takes its parameters by value, because the coroutine goes on after LoadScene() has returned.
Task RunLoad(std::string name, std::function<void(float)> onProgress, Future<Ref<Scene>> result) {
    // A listener's failure is not the load's, which would be reported as failed with its scene running.
    const auto report = [&](float progress) {
        if (onProgress) {
            Guarded([&] { onProgress(progress); });
        }
    };
    Ref<Scene> scene;
    try {
        report(0);
        co_await NextFrame();
        scene = &LoadSceneNow(name);
        report(1);
    } catch (...) {
        result.Fail(std::current_exception());
        co_return;
    }
    // Stands outside the try block, so that an exception from here is not taken for a failed load.
    result.Complete(scene);
}

} // namespace

void Read(const Field& field, SceneReference& reference) {
    reference.Name = field.FileName(Content::YamlExtension);
}

Scene& LoadSceneNow(const std::string& name) {
    Global<Content>().BeginSceneLoad();
    auto scene = std::make_unique<Scene>(name);
    try {
        ObjectList roots = BuildScene(name, *scene);
        return Global<World>().AddScene(std::move(scene), std::move(roots));
    } catch (const ContentError&) {
        // A later failure leaves the first error in place, and still reaches its own caller by the
        // rethrow.
        if (!FindGlobal<BrokenScene>()) {
            Global<BrokenScene>().Error = std::current_exception();
        }
        throw;
    }
}

void ThrowIfAnySceneWasBroken() {
    if (const auto* broken = FindGlobal<BrokenScene>()) {
        std::rethrow_exception(broken->Error);
    }
}

Future<Ref<Scene>> LoadScene(SceneReference scene, std::function<void(float)> onProgress) {
    const Future<Ref<Scene>> result;
    RunLoad(std::move(scene.Name), std::move(onProgress), result);
    return result;
}

Task UnloadScene(Ref<Scene> scene) {
    if (scene) {
        Global<World>().UnloadLater(*scene);
        co_await NextFrame();
    }
}

Task LoadSingleScene(std::string name) {
    // Two requests in one frame must not leave two copies, so whatever has arrived meanwhile goes as well.
    for (World& world = Global<World>(); !world.Scenes().empty();) {
        for (const auto& scene : world.Scenes()) {
            world.UnloadLater(*scene);
        }
        co_await NextFrame();
    }
    // Nothing is awaited between the empty check and this call, so no other scene can slip in.
    LoadSceneNow(name);
}

} // namespace Engine
