#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"

namespace Engine {

/// Called when the scope has been built and its build callbacks have run, in registration order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Called once, after the initialise callbacks and before the scope's first tick.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

/// Started after the plain starts and left running. The token is cancelled when the scope ends.
class IAsyncStartable {
public:
    virtual ~IAsyncStartable() = default;
    virtual Task StartAsync(CancellationToken cancellation) = 0;
};

/// Called every frame, with the updates.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Called every frame, after the updates.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

/// One service, seen through each of the interfaces above; null where it does not implement one.
struct EntryPoint {
    IInitializable* Initializable = nullptr;
    IStartable* Startable = nullptr;
    IAsyncStartable* AsyncStartable = nullptr;
    ITickable* Tickable = nullptr;
    ILateTickable* LateTickable = nullptr;
};

} // namespace Engine
