/*
 * Turns a component's switches into hook calls and passes removal and routines on to the world and
 * the scheduler. `_isLive` is derived from the other flags, so whoever changes one of those must
 * have `UpdateLiveness` run afterwards.
 */
#include "engine/scene/component.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/world.hpp"

#include <utility>

namespace Engine {

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled) {
        UpdateLiveness();
    }
}

void Component::Remove() {
    Global<World>().RemoveLater(*this);
}

void Component::StopRoutines() const {
    Global<Scheduler>().StopRoutinesOf(Id());
}

void Component::Inject(Resolver& resolver) {
    // Cleared before the call, so that a second `Inject` does nothing, even if this one throws.
    const auto inject = std::exchange(_inject, nullptr);
    if (!inject) {
        return;
    }
    try {
        inject(*this, resolver);
    } catch (const ResolutionError& error) {
        throw ResolutionError(
            fmt::format("Cannot inject {} of '{}': {}", SimpleName(typeid(*this)), Name(), error.what()));
    }
}

bool Component::CanWake() const {
    return !_isAwake && !_isHeld && !_isEnding && _object->IsActiveInHierarchy();
}

void Component::Wake() {
    _isAwake = true;
    Awake();
}

void Component::UpdateLiveness() {
    const bool isLive = _isAwake && _isEnabled && !_isEnding && _object->IsActiveInHierarchy();
    // Stored before the hook runs: an `OnEnable` that disables its own component then finds it
    // live, and gets its `OnDisable` from the nested call.
    if (std::exchange(_isLive, isLive) == isLive) {
        return;
    }
    if (isLive) {
        Global<World>().Schedule(*this);
    }
    Guarded([&] { isLive ? OnEnable() : OnDisable(); }, this);
}

} // namespace Engine
