#pragma once

#include "engine/core/event.hpp"

namespace Quillane::Core::Actions {

/// One step of a behaviour. It is a component that its record adds to the object that runs the behaviour.
class IAction {
public:
    virtual ~IAction() = default;

    /// Raised at most once, possibly inside `Execute`. An action that keeps working, such as a spin, completes at once;
    /// one that never completes holds up all that comes after it.
    virtual Engine::Event<>& OnActionComplete() = 0;

    /// Starts its work; called once, after it has been injected. When something that it needs is missing, it logs that
    /// and completes.
    virtual void Execute() = 0;

    /// Stops its work at once, without completing, and takes it off its object.
    virtual void End() = 0;
};

} // namespace Quillane::Core::Actions
