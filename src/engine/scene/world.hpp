#pragma once

#include "engine/core/event.hpp"
#include "engine/core/globals.hpp"
#include "engine/scene/hook_list.hpp"
#include "engine/scene/scene.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// All loaded scenes, reached as `Global<World>()`. It calls the hooks of their components, and it is the only place
/// where objects end: at the end of a frame, when none of their code is running.
class World {
public:
    World();

    /// Raised for each loaded scene, when its components are enabled and have yet to start.
    Event<Scene&> OnSceneLoaded;

    /// In the order of their loading.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    /// Makes a top-level object that belongs to no loaded scene, and so outlives them all.
    GameObject& CreateKeptObject(std::string name) { return _keptScene.CreateObject(std::move(name)); }

    /// The first object that passes `test`, whether active or not, in load and then authored order; or null.
    template <class Test>
    GameObject* FindFirst(const Test& test) const {
        for (const auto& scene : _scenes) {
            if (GameObject* found = scene->FindFirst(test)) {
                return found;
            }
        }
        return _keptScene.FindFirst(test);
    }

    /// The first active object with that tag, or null.
    GameObject* FindWithTag(std::string_view tag) const;

    /// The first `T` on an active object, or null.
    template <class T>
    T* FindComponent() const {
        const GameObject* holder = FindFirst(
            [](const GameObject& object) { return object.IsActiveInHierarchy() && object.GetComponent<T>(); });
        return holder ? holder->GetComponent<T>() : nullptr;
    }

    /// Every `T`, whether active or not.
    template <class T>
    std::vector<Ref<T>> FindComponents() const {
        std::vector<Ref<T>> all;
        FindFirst([&](const GameObject& object) {
            if (!object.Parent()) {
                const std::vector<Ref<T>> below = object.GetComponentsInChildren<T>();
                all.insert(all.end(), below.begin(), below.end());
            }
            return false;
        });
        return all;
    }

    /// The container that injects `object`: that of the nearest scope on or above it, else that of its scene's first
    /// scope, else the root's. Null when there is no scope at all.
    Resolver* NearestResolver(const GameObject& object) const;
    /// Tells the world that a scope on `object` has built a container.
    void AddResolver(GameObject& object, Resolver& resolver);

    /// Brings a new scene to life with `roots` as its objects: scopes build, components are injected, wake, are enabled
    /// and start. When a scope or an injection fails, nothing of the scene is left.
    Scene& AddScene(std::unique_ptr<Scene> scene, ObjectList roots);
    /// The same for one new object, under `parent` or else top-level in `scene`; it starts with the next frame.
    /// `resolver`, if given, injects it in place of the scopes around it.
    GameObject& AddObject(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene, Resolver* resolver);

    void DestroyLater(GameObject& object) { _doomedObjects.emplace_back(&object); }
    void RemoveLater(Component& component) { _doomedComponents.emplace_back(&component); }
    void UnloadLater(Scene& scene) { _doomedScenes.emplace_back(&scene); }

    // The frame loop's steps.

    void StartDue();
    void FixedUpdate() { _fixedUpdates.Run(); }
    void Update() { _updates.Run(); }
    void LateUpdate() { _lateUpdates.Run(); }
    void DestroyDue();
    void DestroyAll();

private:
    friend class Component;
    friend class GameObject;

    std::uint64_t NextSerial() { return ++_serial; }
    /// Puts a component that has become live in line for its start, or for its updates.
    void Schedule(Component& component);
    /// Sorts `components`, and wakes, enables and disables them as their objects' activity now demands.
    static void CallActivityHooks(std::span<Component*> components);

    void Admit(ObjectList objects, GameObject* parent, Scene& scene, Resolver* resolver);
    void InjectFrom(GameObject& object, Resolver* resolver);

    /// All but those that are kept across loads, which move out of it.
    void DoomObjectsOf(const Scene& scene);
    std::vector<GameObject*> TakeDoomedObjects();
    /// Runs the last hooks of `components`, in reverse execution order.
    static void End(std::span<Component*> components);
    void DestroyNow(const std::vector<GameObject*>& objects);
    void RemoveNow(Component& component);
    void UnloadNow(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _keptScene{"Kept"};
    Ref<Resolver> _rootResolver;
    std::uint64_t _serial = 0;

    std::vector<Ref<Component>> _starting;
    HookList _fixedUpdates{Component::FixedUpdateHook, &Component::FixedUpdate};
    HookList _updates{Component::UpdateHook, &Component::Update};
    HookList _lateUpdates{Component::LateUpdateHook, &Component::LateUpdate};

    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<Ref<Scene>> _doomedScenes;
};

} // namespace Engine
