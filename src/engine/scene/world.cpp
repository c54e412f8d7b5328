/*
 * Brings scenes and objects to life and starts their components. `AddScene` and `AddObject` hand
 * new objects to `Admit`, which places them, wakes the scopes, injects, and then wakes and enables
 * the rest. A component that goes live is passed to `Schedule`, waits in `_starting` for
 * `StartDue`, and from then on is in the update lists. A failed scope or injection leaves `Admit`
 * as an exception, on which both callers destroy what they added and throw it on.
 */
#include "engine/scene/world.hpp"

#include "engine/core/log.hpp"
#include "engine/core/raise_guarded.hpp"
#include "engine/core/type_name.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Engine {

World::World() {
    constexpr std::size_t EnoughForAFrame = 64;
    _doomedComponents.reserve(EnoughForAFrame);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    return FindFirst([&](const GameObject& object) { return object.IsActiveInHierarchy() && object.HasTag(tag); });
}

Resolver* World::NearestResolver(const GameObject& object) const {
    for (const GameObject* holder = &object; holder; holder = holder->Parent()) {
        if (holder->_resolver) {
            return holder->_resolver.Get();
        }
    }
    const Scene& scene = object.GetScene();
    return scene._resolver ? scene._resolver.Get() : _rootResolver.Get();
}

void World::AddResolver(GameObject& object, Resolver& resolver) {
    // Only empty places are filled: a second scope in a scene serves its own object and those
    // below it, and leaves the containers of the scene and the root as they are.
    for (Ref<Resolver>* place : {&object._resolver, &object.GetScene()._resolver, &_rootResolver}) {
        if (!*place) {
            *place = &resolver;
        }
    }
}

Scene& World::AddScene(std::unique_ptr<Scene> scene, ObjectList roots) {
    Scene& added = *_scenes.emplace_back(std::move(scene));
    // Both are noted before `Admit`, which may fill the root resolver and add kept objects.
    const bool bringsRootScope = !_rootResolver;
    const std::size_t keptBefore = _keptScene.Roots().size();
    try {
        Admit(std::move(roots), nullptr, added, nullptr);
    } catch (...) {
        // What a failed root scope has put on kept objects would be left holding services that are gone.
        while (bringsRootScope && _keptScene.Roots().size() > keptBefore) {
            GameObject::Place(_keptScene.Roots().back()->Detach(), nullptr, &added);
        }
        UnloadNow(added);
        throw;
    }
    RaiseGuarded(OnSceneLoaded, added);
    StartDue();
    return added;
}

GameObject& World::AddObject(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene, Resolver* resolver) {
    GameObject& added = *object;
    ObjectList objects;
    objects.push_back(std::move(object));
    try {
        Admit(std::move(objects), parent, scene, resolver);
    } catch (...) {
        DestroyNow({&added});
        throw;
    }
    return added;
}

void World::Admit(ObjectList objects, GameObject* parent, Scene& scene, Resolver* resolver) {
    std::vector<GameObject*> roots;
    std::vector<Component*> components;
    for (auto& object : objects) {
        roots.push_back(&GameObject::Place(std::move(object), parent, &scene));
        roots.back()->UpdateActivity(components);
        // Inactive ones are held too: a service may activate them before they have been injected.
        roots.back()->ForEachObject([&](const GameObject& below) {
            if (!below.IsActiveInHierarchy()) {
                std::ranges::transform(below.Components(), std::back_inserter(components),
                                       &std::unique_ptr<Component>::get);
            }
        });
    }
    std::ranges::sort(components, HookList::RunsBefore);
    for (Component* component : components) {
        // Components at or below the scope order are not held, so scopes can build in the next
        // loop while the others wait for their injection.
        component->_isHeld = component->ExecutionOrder() > ScopeExecutionOrder;
    }
    // Not guarded, unlike the waking in `CallActivityHooks`: a scope that cannot build has to fail
    // the whole admission.
    for (Component* component : components) {
        if (component->CanWake()) {
            component->Wake();
        }
    }
    for (GameObject* root : roots) {
        // Looked up only now, since the scopes woken above may have registered their containers.
        InjectFrom(*root, resolver ? resolver : NearestResolver(*root));
    }
    for (Component* component : components) {
        component->_isHeld = false;
    }
    CallActivityHooks(components);
}

void World::InjectFrom(GameObject& object, Resolver* resolver) {
    // An object's own container replaces the one handed down, for itself and its descendants, even
    // over the `resolver` given to `AddObject`.
    resolver = object._resolver ? object._resolver.Get() : resolver;
    // By index: an injection may make a service that adds components or children.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (resolver) {
            component.Inject(*resolver);
        } else if (component._inject) {
            throw ResolutionError(fmt::format("Cannot inject {} of '{}': there is no scope.",
                                              SimpleName(typeid(component)), object.Name()));
        }
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        InjectFrom(*object._children[i], resolver);
    }
}

void World::CallActivityHooks(std::span<Component*> components) {
    std::ranges::sort(components, HookList::RunsBefore);
    // Two passes, so that the whole batch has had its chance to wake before the first is enabled.
    // One that throws does not keep the others from waking.
    for (Component* component : components) {
        if (component->CanWake()) {
            Guarded([&] { component->Wake(); }, component);
        }
    }
    for (Component* component : components) {
        component->UpdateLiveness();
        if (!component->Object().IsActiveInHierarchy()) {
            component->StopRoutines();
        }
    }
}

void World::Schedule(Component& component) {
    // One that goes live again after its start skips the queue. It joins all three lists whatever
    // hooks it has; `HookList::Run` drops it where it has none.
    if (!component._hasStarted) {
        _starting.emplace_back(&component);
        return;
    }
    for (HookList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) {
        list->Add(component);
    }
}

void World::StartDue() {
    while (!_starting.empty()) {
        // Takes the list away first, as a `Start` may enable components and so add to `_starting`;
        // those get their turn in the next round.
        std::vector<Ref<Component>> due = std::exchange(_starting, {});
        // The sort compares through the pointers, so null ones have to go before it.
        std::erase_if(due, [](const Ref<Component>& component) { return !component; });
        std::ranges::sort(due, HookList::RunsBefore, &Ref<Component>::Get);
        for (const Ref<Component>& component : due) {
            // Checked again, because an earlier `Start` may have ended or disabled it. Setting
            // `_hasStarted` before the call of `Schedule` sends it to the update lists and not
            // back to `_starting`, which would keep this loop going.
            if (component && component->_isLive && !std::exchange(component->_hasStarted, true)) {
                Schedule(*component);
                Guarded([&] { component->Start(); }, component.Get());
            }
        }
        if (_starting.empty()) {
            // Keeps the list's memory for the next to start.
            due.clear();
            _starting.swap(due);
        }
    }
}

} // namespace Engine
