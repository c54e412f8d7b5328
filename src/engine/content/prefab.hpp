#pragma once

#include "engine/content/content.hpp"
#include "engine/content/field.hpp"
#include "engine/content/object_builder.hpp"
#include "engine/scene/world.hpp"

#include <string>
#include <utility>

namespace Engine {

/// Names a template whose top object carries a `T`, and makes objects from it. Each is injected before it wakes, by
/// the given container or else by its nearest scope; when that or the content fails, the call throws and leaves
/// nothing.
template <class T = GameObject>
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }

    /// Makes it the last child of `parent`, placed as the template says.
    T& InstantiateUnder(GameObject& parent, Resolver* resolver = nullptr) const {
        return Add(BuildTemplate(_name), &parent, parent.GetScene(), resolver);
    }

    /// Makes it top-level in `scene`, placed as the template says.
    T& InstantiateIn(Scene& scene, Resolver* resolver = nullptr) const {
        return Add(BuildTemplate(_name), nullptr, scene, resolver);
    }

    /// Makes it top-level in the scene of `maker`, at `position` and unrotated.
    T& InstantiateAt(Vec3 position, const Component& maker) const {
        std::unique_ptr<GameObject> object = BuildTemplate(_name);
        object->GetTransform().SetLocalPosition(position);
        object->GetTransform().SetLocalRotation(NoRotation);
        return Add(std::move(object), nullptr, maker.Object().GetScene(), nullptr);
    }

private:
    static T& Add(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene, Resolver* resolver) {
        if constexpr (std::same_as<T, GameObject>) {
            return Global<World>().AddObject(std::move(object), parent, scene, resolver);
        } else {
            T& component = object->Require<T>();
            Global<World>().AddObject(std::move(object), parent, scene, resolver);
            return component;
        }
    }

    std::string _name;
};

template <class T>
void Read(const Field& field, Prefab<T>& prefab) {
    prefab = Prefab<T>(field.FileName(Content::YamlExtension));
}

} // namespace Engine
