/*
 * Makes a new top-level object in a scene and puts its activity into effect.
 */
#include "engine/scene/scene.hpp"

namespace Engine {

GameObject& Scene::CreateObject(std::string name) {
    GameObject& object = GameObject::Place(std::make_unique<GameObject>(std::move(name)), nullptr, this);
    object.ApplyActivity();
    return object;
}

} // namespace Engine
