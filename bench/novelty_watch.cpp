/*
 * Adds up everything that has been created, started or logged, and reports whether the sum has
 * changed since the last call.
 */
#include "bench/novelty_watch.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_player.hpp"

#include <utility>

namespace Bench {

using namespace Engine;

bool NoveltyWatch::TakeNews() {
    Global<World>().FindFirst([this](const GameObject& object) {
        // Identities are never erased, so a destroyed object cannot offset a new one.
        _everSeen.insert(object.Id());
        for (const auto& component : object.Components()) {
            _everSeen.insert(component->Id());
        }
        // Returning false keeps the search going through the whole world.
        return false;
    });
    const std::size_t total =
        _lines + _everSeen.size() + Global<Scheduler>().StartedCount() + Global<TweenPlayer>().StartedCount();
    return std::exchange(_total, total) != total;
}

} // namespace Bench
