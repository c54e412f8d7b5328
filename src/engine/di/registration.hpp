#pragma once

#include "engine/core/subscription.hpp"
#include "engine/core/tracked.hpp"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

class Resolver;
struct EntryPoint;

enum class Lifetime {
    /// A new instance for every request; it lives as long as the container that was asked.
    Transient,
    /// One instance for the container that registers it and all containers below.
    Singleton,
    /// One instance for each container that is asked.
    Scoped,
};

namespace Detail {

/// An object that a container hands out, with its type erased.
struct Instance {
    /// Shares no ownership when the object is somebody else's.
    std::shared_ptr<void> Object;
    /// Set when the container has to dispose it.
    IDisposable* Disposable = nullptr;
    /// Set when it is a tracked object.
    Identity Id;
};

/// A type under which a registration is found, and how to see its instance as that type.
struct Exposure {
    std::type_index Type;
    void* (*Convert)(void* instance);
};

/// A value for the constructor parameter of one type, in place of what the container would give.
struct GivenParameter {
    std::type_index Type;
    std::function<void*(Resolver&)> Supply;
};

struct Registration {
    std::type_index Type;
    Engine::Lifetime Lifetime;
    std::function<Instance(Resolver&, const std::vector<GivenParameter>&)> Make;
    /// Empty means: under its own type.
    std::vector<Exposure> Exposures;
    std::vector<GivenParameter> Parameters;
    /// Set for an entry point.
    EntryPoint (*AsEntryPoint)(void* instance) = nullptr;
};

/// Everything that configures one container.
struct ContainerPlan {
    std::vector<Registration> Registrations;
    std::vector<std::function<void(Resolver&)>> BuildCallbacks;
    std::vector<std::function<void(Resolver&)>> DisposeCallbacks;
};

} // namespace Detail
} // namespace Engine
