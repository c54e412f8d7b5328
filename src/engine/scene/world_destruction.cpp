/*
 * Ends components, objects and scenes in steps: the last hooks run, then lives are ended, then
 * memory is released. `DestroyDue` works off what the `Later` methods have queued and repeats
 * until the queues stay empty. `DestroyNow` does the work for whole objects and `RemoveNow` for a
 * single component, both through `End`. `_isEnding` marks what has been taken up, so that a second
 * request or pass leaves it out.
 */
#include "engine/scene/world.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {
namespace {

void AppendRoots(const Scene& scene, std::vector<GameObject*>& roots) {
    for (const auto& root : scene.Roots()) {
        roots.push_back(root.get());
    }
}

} // namespace

void World::DestroyDue() {
    // The last hooks of what goes may doom more.
    while (!_doomedComponents.empty() || !_doomedObjects.empty() || !_doomedScenes.empty()) {
        // By index and with the size read anew, since a last hook may queue more components and
        // make the vector grow.
        for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
            if (Component* component = _doomedComponents[i].Get()) {
                RemoveNow(*component);
            }
        }
        _doomedComponents.clear();
        // Scenes end in one go with the single objects, so that a scope outlasts all that use its services.
        const std::vector<Ref<Scene>> scenes = std::exchange(_doomedScenes, {});
        for (const Ref<Scene>& scene : scenes) {
            if (scene) {
                DoomObjectsOf(*scene);
            }
        }
        DestroyNow(TakeDoomedObjects());
        for (const Ref<Scene>& scene : scenes) {
            if (scene) {
                UnloadNow(*scene);
            }
        }
    }
}

void World::DoomObjectsOf(const Scene& scene) {
    // Searches afresh after each move, because `Detach` changes the lists being searched. A kept
    // object is found at any depth, and takes its descendants along.
    while (GameObject* kept = scene.FindFirst([](const GameObject& object) { return object._isKept; })) {
        GameObject::Place(kept->Detach(), nullptr, &_keptScene).ApplyActivity();
    }
    for (const auto& root : scene.Roots()) {
        DestroyLater(*root);
    }
}

std::vector<GameObject*> World::TakeDoomedObjects() {
    std::vector<GameObject*> objects;
    // The exchange drops an object that was doomed twice. All are marked before ancestors are
    // checked, so their order does not matter: of a child queued before its parent, just the
    // parent is left.
    for (const Ref<GameObject>& object : std::exchange(_doomedObjects, {})) {
        if (object && !std::exchange(object->_isEnding, true)) {
            objects.push_back(object.Get());
        }
    }
    // One below another goes with that, and so is never freed after its parent.
    std::erase_if(objects, [](const GameObject* object) {
        const GameObject* above = object->Parent();
        while (above && !above->_isEnding) {
            above = above->Parent();
        }
        return above != nullptr;
    });
    return objects;
}

void World::DestroyAll() {
    // All in one go, so that the root scope outlasts everything that uses its services.
    while (FindFirst([](const GameObject&) { return true; })) {
        // Collected anew each round, as the last hooks may have created further objects.
        std::vector<GameObject*> roots;
        for (const auto& scene : _scenes) {
            AppendRoots(*scene, roots);
        }
        AppendRoots(_keptScene, roots);
        DestroyNow(roots);
    }
    _scenes.clear();
}

void World::End(std::span<Component*> components) {
    // Sorting through reverse iterators leaves the span in descending order: execution orders 0, 5
    // and -10 become 5, 0 and -10. All are taken out of live use before the first `OnDestroy`,
    // which goes only to those that are awake.
    std::sort(components.rbegin(), components.rend(), HookList::RunsBefore);
    for (Component* component : components) {
        component->_isEnding = true;
        component->UpdateLiveness();
    }
    for (Component* component : components) {
        if (component->_isAwake) {
            Guarded([&] { component->OnDestroy(); }, component);
        }
        Global<Scheduler>().CancelTasksOf(component->Id());
    }
}

// `objects` must hold no duplicates and none that lies below another, as each is detached and
// freed by itself.
void World::DestroyNow(const std::vector<GameObject*>& objects) {
    const auto forEachObject = [&](const auto& visit) {
        for (const GameObject* object : objects) {
            object->ForEachObject(visit);
        }
    };

    // The last hooks may add components and children, which have to end as well.
    for (bool foundMore = true; foundMore;) {
        // Each pass takes just the components that are not yet marked; the first pass that finds
        // none ends the loop.
        std::vector<Component*> components;
        forEachObject([&](GameObject& object) {
            object._isEnding = true;
            for (const auto& component : object._components) {
                if (!std::exchange(component->_isEnding, true)) {
                    components.push_back(component.get());
                }
            }
        });
        foundMore = !components.empty();
        End(components);
    }

    std::vector<Identity> ended;
    forEachObject([&](GameObject& object) {
        ended.push_back(object.Id());
        object.EndLife();
        object._transform.EndLife();
        for (const auto& component : object._components) {
            ended.push_back(component->Id()); // A later hook may have started a task on it.
            component->EndLife();
        }
    });
    ObjectList detached;
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        // `detached` owns the objects from here and frees them when the function returns, after
        // their tasks have been cancelled.
        detached.push_back((*object)->Detach());
    }
    for (const Identity id : ended) {
        Global<Scheduler>().CancelTasksOf(id);
    }
}

void World::RemoveNow(Component& component) {
    std::array ending{&component};
    End(ending);
    component.EndLife();
    // Frees the component, so the reference must not be used after this.
    std::erase_if(component.Object()._components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::UnloadNow(Scene& scene) {
    // Last hooks may add roots, hence the loop. Kept objects still in the scene end as well, so
    // `DoomObjectsOf` has to move them out beforehand.
    while (!scene.Roots().empty()) {
        std::vector<GameObject*> roots;
        AppendRoots(scene, roots);
        DestroyNow(roots);
    }
    // Frees the scene if it is a loaded one; callers must not touch it afterwards.
    std::erase_if(_scenes, [&](const auto& owned) { return owned.get() == &scene; });
}

} // namespace Engine
