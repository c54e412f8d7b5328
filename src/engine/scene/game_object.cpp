/*
 * Keeps the tree of objects and the activity that follows from it. Ownership lies in the child
 * list of the parent or the root list of the scene; `Detach` and `Place` move an object between
 * such lists without calling a hook. `ApplyActivity` must follow, to update the flags from there
 * down and then run the hooks of the components affected.
 */
#include "engine/scene/game_object.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/hierarchy_revision.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Engine {
namespace {

/// Memory that is used again, so that switching an object on or off does not allocate.
struct SpareList {
    SpareList() { Components.reserve(EnoughForAnObject); }

    static constexpr std::size_t EnoughForAnObject = 256;
    std::vector<Component*> Components;
};

} // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)) {
    _transform._object = this;
}

void GameObject::SetLayer(Layer layer) {
    _layer = layer;
    _transform.Invalidate();
}

void GameObject::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) {
        ApplyActivity();
    }
}

void GameObject::Destroy() {
    Global<World>().DestroyLater(*this);
}

Task GameObject::DestroyAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    Destroy();
}

Scene& GameObject::GetScene() const {
    assert(_parent || _scene);
    // Only a top-level object knows its scene, so the others climb to it.
    return _parent ? _parent->GetScene() : *_scene;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->Name() == name; });
    return found == _children.end() ? nullptr : found->get();
}

GameObject& GameObject::CreateChild(std::string name) {
    GameObject& child = Place(std::make_unique<GameObject>(std::move(name)), this, nullptr);
    // There are no components yet, so this only sets the flag that lets later ones wake at once.
    child.ApplyActivity();
    return child;
}

void GameObject::SetParent(GameObject* parent) {
    // The search starts with this object, so it rules out the object itself as well as its
    // descendants. Null passes.
    assert(!FindFirst([&](const GameObject& descendant) { return &descendant == parent; }));
    if (_isEnding) {
        return;
    }
    ++Global<HierarchyRevision>().Number;
    // Taken while the old links still stand, since `Place` overwrites them.
    Scene& scene = GetScene();
    // `Place` leaves the activity flag alone, so a move from one active parent to another calls no
    // hooks.
    Place(Detach(), parent, &scene).ApplyActivity();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    component->_serial = Global<World>().NextSerial();
    Component* added = _components.emplace_back(std::move(component)).get();
    if (_isActiveInHierarchy) {
        World::CallActivityHooks({&added, 1});
    }
}

std::unique_ptr<GameObject> GameObject::Detach() {
    ObjectList& siblings = _parent ? _parent->_children : _scene->_roots;
    // From the back, where the short-lived objects are.
    const auto found =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& other) { return other.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    // `base()` is one past the object found: for the middle one of three it stands at index 2, and
    // `prev` gives 1.
    siblings.erase(std::prev(found.base()));
    return self;
}

GameObject& GameObject::Place(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
    object->_parent = parent;
    object->_scene = parent ? nullptr : scene;
    object->_transform.Invalidate();
    return *(parent ? parent->_children : scene->_roots).emplace_back(std::move(object));
}

void GameObject::UpdateActivity(std::vector<Component*>& affected) {
    // Reads the parent's flag, which must be up to date already; hence the walk from the top down.
    // An object with neither parent nor scene is inactive.
    const bool isActive = _isActive && (_parent ? _parent->_isActiveInHierarchy : _scene != nullptr);
    // No change here means none below, since children depend on their ancestors only through this
    // flag.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->UpdateActivity(affected);
    }
}

void GameObject::ApplyActivity() {
    // Taken out while in use, since a hook may switch another object.
    std::vector<Component*>& spare = Global<SpareList>().Components;
    std::vector<Component*> affected = std::exchange(spare, {});
    UpdateActivity(affected);
    // Hooks run only after the whole subtree has its new flags, so none sees it half switched.
    World::CallActivityHooks(affected);
    affected.clear();
    // The outermost of nested calls writes last, so the list it took out is the one that stays.
    spare = std::move(affected);
}

void GameObject::ThrowMissing(std::type_index type) const {
    throw std::logic_error(fmt::format("'{}' needs a {} component.", _name, SimpleName(type)));
}

} // namespace Engine
