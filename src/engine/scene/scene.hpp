#pragma once

#include "engine/scene/game_object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Objects that were loaded together and go together. It owns its top-level objects; the world owns it.
class Scene final : public Named {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    const ObjectList& Roots() const { return _roots; }
    GameObject& CreateObject(std::string name);

    /// The first object in authored order that passes `test`, whether active or not; or null.
    template <class Test>
    GameObject* FindFirst(const Test& test) const {
        for (const auto& root : _roots) {
            if (GameObject* found = root->FindFirst(test)) {
                return found;
            }
        }
        return nullptr;
    }

    /// The first `T` in authored order, whether active or not; or null.
    template <class T>
    T* FindComponent() const {
        const GameObject* holder = FindFirst([](const GameObject& object) { return object.GetComponent<T>(); });
        return holder ? holder->GetComponent<T>() : nullptr;
    }

    /// Takes over something that has to live as long as the scene, such as a record written inside it.
    void Keep(std::shared_ptr<const void> possession) { _possessions.push_back(std::move(possession)); }

private:
    friend class GameObject;
    friend class World;

    std::string _name;
    /// The container of the first scope that was built in it.
    Ref<Resolver> _resolver;
    std::vector<std::shared_ptr<const void>> _possessions;
    ObjectList _roots;
};

} // namespace Engine
