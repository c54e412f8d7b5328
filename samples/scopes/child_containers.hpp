/*
 * Declares the types of the child container sample: two services that log a line, the two scopes
 * that register them, a component that uses both, and a spawner that sets it all going. The parent
 * scope registers one service and the child scope the other, so the component gets both only when
 * the child is built under that parent.
 */
#pragma once

#include "engine/content/prefab.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "samples/scopes/example_logger.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

// The sample's component asks for the concrete services and not for this interface, which only
// gives them a common shape.
class IContainerService {
public:
    virtual ~IContainerService() = default;
    virtual void PerformAction() = 0;
};

class ParentContainerService final : public IContainerService {
public:
    explicit ParentContainerService(ILogger& logger) : _logger(logger) {}
    void PerformAction() override { _logger.LogInfo("Run service logic from : ParentContainerService"); }

private:
    // Not owned; the logger must outlive the service.
    ILogger& _logger;
};

class ChildContainerService final : public IContainerService {
public:
    explicit ChildContainerService(ILogger& logger) : _logger(logger) {}
    void PerformAction() override { _logger.LogInfo("Run service logic from: ChildContainerService"); }

private:
    ILogger& _logger;
};

/// Uses one service of its own container and one of the parent's.
class ChildContainerMono final : public Engine::Component {
public:
    // Takes the services as pointers, so that a missing one can be reported in Start. The logger
    // is a reference, as it must be there.
    void Construct(ParentContainerService* parentService, ChildContainerService* childService, ILogger& logger);

private:
    void Start() override;

    // None of these are owned, and all are null until Construct has run.
    ParentContainerService* _parentService = nullptr;
    ChildContainerService* _childService = nullptr;
    ILogger* _logger = nullptr;
};

class ParentContainer final : public Engine::LifetimeScope {
private:
    void Configure(Engine::ContainerBuilder& builder) override;
};

class ChildContainer final : public Engine::LifetimeScope {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Configure(Engine::ContainerBuilder& builder) override;
    // Runs from the callback that Configure registers, once the container can resolve.
    void OnBuildComplete(Engine::Resolver& resolver) const;

    // Required in the content, and instantiated under this scope's object.
    Engine::Prefab<ChildContainerMono> _prefab;
};

/// Builds a child container whose parent is a chosen one, wherever that stands in the scene.
class ChildContainerSpawner final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    // Spawns one child container for each spawner that starts.
    void Start() override { SpawnChildContainer(); }
    void SpawnChildContainer() const;

    Engine::Ref<ParentContainer> _parentContainer;
    Engine::Prefab<ChildContainer> _childContainerPrefab;
};

} // namespace Olvar::Ruvelt::Vellor::Example
