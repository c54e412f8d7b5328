#pragma once

#include "engine/core/globals.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

#include <vector>

namespace Engine {

/// The live components of one type, in the order of their enabling: `Global<LiveList<Camera>>()`. Each adds itself in
/// `OnEnable` and takes itself off in `OnDisable`.
template <class T>
class LiveList {
public:
    void Add(T& component) { _all.push_back(&component); }
    void Remove(T& component) { std::erase(_all, &component); }
    const std::vector<T*>& All() const { return _all; }

private:
    std::vector<T*> _all;
};

/// Calls `tell` with each live component of `object`, and logs what it throws.
template <class Tell>
void TellLiveComponents(const GameObject& object, const Tell& tell) {
    // By index: a hook may add components, which wait for the next time.
    for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
        if (Component& component = *object.Components()[i]; component.IsLive()) {
            Guarded([&] { tell(component); }, &component);
        }
    }
}

} // namespace Engine
