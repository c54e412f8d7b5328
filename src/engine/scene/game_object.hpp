#pragma once

#include "engine/async/task.hpp"
#include "engine/di/injection.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

using ObjectList = std::vector<std::unique_ptr<GameObject>>;

/// A named thing in a scene. It owns its components and its children; others hold a `Ref`.
class GameObject final : public Named {
public:
    /// An object outside any scene, in which nothing wakes until the world admits it. To make one in a scene, use
    /// `Scene::CreateObject`, `CreateChild` or a template.
    explicit GameObject(std::string name);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    Transform& GetTransform() const { return _transform; }

    /// Its own switch.
    bool IsActive() const { return _isActive; }
    /// Its own switch and those of all its ancestors.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Calls the hooks of its own and its descendants' components before it returns.
    void SetActive(bool isActive);

    /// Destroys it and its descendants at the end of the frame.
    void Destroy();
    /// The same, after that many seconds of game time.
    Task DestroyAfter(float seconds);
    /// Has it outlive the unloading of its scene.
    void KeepAcrossLoads() { _isKept = true; }

    Scene& GetScene() const;
    GameObject* Parent() const { return _parent; }
    const ObjectList& Children() const { return _children; }
    /// The first direct child of that name, or null.
    GameObject* FindChild(std::string_view name) const;
    GameObject& CreateChild(std::string name);
    /// Makes it the last child of `parent`, or top-level in its scene for null. Its local placement is kept.
    void SetParent(GameObject* parent);
    /// Has it come after its siblings, so that a widget is drawn over them.
    void SetAsLastSibling() { SetParent(_parent); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Adds a component, which wakes at once if the object is active. It is not injected.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (Injectable<T>) {
            static_cast<Component&>(added)._inject = [](Component& self, Resolver& resolver) {
                Engine::Inject(static_cast<T&>(self), resolver);
            };
        }
        Attach(std::move(component));
        return added;
    }

    /// Its first `T`, or null. `T` may be an interface, here and in every other lookup.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Its first `T`; throws when there is none.
    template <class T>
    T& Require() const {
        T* component = GetComponent<T>();
        if (!component) {
            ThrowMissing(typeid(T));
        }
        return *component;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// The nearest `T` on it or above it, or null.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParent<T>();
    }

    /// The first `T` on it or below it, in authored order and whether active or not; or null.
    template <class T>
    T* GetComponentInChildren() const {
        const GameObject* holder = FindFirst([](const GameObject& object) { return object.GetComponent<T>(); });
        return holder ? holder->GetComponent<T>() : nullptr;
    }

    /// Every `T` on it or below it, in authored order and whether active or not.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> all;
        ForEachObject([&](const GameObject& object) {
            for (const auto& component : object._components) {
                if (T* found = dynamic_cast<T*>(component.get())) {
                    all.emplace_back(found);
                }
            }
        });
        return all;
    }

    /// The first of it and its descendants, in authored order, that passes `test`; or null.
    template <class Test>
    GameObject* FindFirst(const Test& test) const {
        if (test(_transform.Object())) {
            return &_transform.Object();
        }
        for (const auto& child : _children) {
            if (GameObject* found = child->FindFirst(test)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Visits it and its descendants in authored order. `visit` must not change the hierarchy.
    template <class Visit>
    void ForEachObject(const Visit& visit) const {
        FindFirst([&](GameObject& object) {
            visit(object);
            return false;
        });
    }

private:
    friend class Scene;
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    /// Takes it out of the list that owns it.
    std::unique_ptr<GameObject> Detach();
    /// Puts `object` at the end of the list of `parent`, or else of `scene`. Calls no hook.
    static GameObject& Place(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene);
    /// Brings `_isActiveInHierarchy` up to date from here down, and collects the components that this affects.
    void UpdateActivity(std::vector<Component*>& affected);
    void ApplyActivity();
    [[noreturn]] void ThrowMissing(std::type_index type) const;

    std::string _name;
    std::string _tag;
    Layer _layer = Layer::Default;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isKept = false;
    bool _isEnding = false;
    GameObject* _parent = nullptr;
    /// Set on top-level objects only.
    Scene* _scene = nullptr;
    /// The container of the scope on this object, if there is one.
    Ref<Resolver> _resolver;
    mutable Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    ObjectList _children;
};

inline Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

template <class T>
T& Component::Require() const {
    return _object->Require<T>();
}

} // namespace Engine
