/*
 * Shows a child container that is built at run time under a chosen parent. The spawner creates a
 * ChildContainer and builds it, the build callback instantiates the prefab with the new
 * container's resolver, and the component on it then calls one service from each container.
 */
#include "samples/scopes/child_containers.hpp"

#include "engine/content/fields.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

void ChildContainerMono::Construct(ParentContainerService* parentService, ChildContainerService* childService,
                                   ILogger& logger) {
    _parentService = parentService;
    _childService = childService;
    _logger = &logger;
}

// Needs Construct to have run, since even the error branches go through the injected logger.
void ChildContainerMono::Start() {
    if (_parentService) {
        _parentService->PerformAction();
    } else {
        _logger->LogError("Parent service is not injected properly.");
    }
    if (_childService) {
        _childService->PerformAction();
    } else {
        _logger->LogError("Child service is not injected properly.");
    }
}

void ParentContainer::Configure(Engine::ContainerBuilder& builder) {
    builder.Register<ParentContainerService>(Engine::Lifetime::Scoped);
}

void ChildContainer::Describe(Engine::Fields& fields) {
    fields.Required("prefab", _prefab);
}

void ChildContainer::Configure(Engine::ContainerBuilder& builder) {
    // The callback holds this scope, which must therefore still exist when the build completes.
    builder.RegisterBuildCallback([this](Engine::Resolver& resolver) { OnBuildComplete(resolver); });
    builder.Register<ChildContainerService>(Engine::Lifetime::Transient);
}

void ChildContainer::OnBuildComplete(Engine::Resolver& resolver) const {
    auto& logger = resolver.Resolve<ILogger>();
    logger.LogInfo(fmt::format("ChildContainer built: {}", Name()));
    logger.LogInfo(fmt::format("Instantiate prefab: {}", _prefab.Name()));
    // Passing this resolver lets the new object receive services of the child container as well as
    // the parent's.
    _prefab.InstantiateUnder(Object(), &resolver);
}

void ChildContainerSpawner::Describe(Engine::Fields& fields) {
    fields("parentContainer", _parentContainer);
    fields("childContainerPrefab", _childContainerPrefab);
}

void ChildContainerSpawner::SpawnChildContainer() const {
    // Neither field is marked as required, so either may be unset here.
    if (!_parentContainer || !_childContainerPrefab) {
        Engine::Log::Error("Parent container or child container prefab is not set.");
        return;
    }
    // A named local, so that the override lasts through both the instantiation and the build
    // below. A temporary would end with its own statement.
    const Engine::LifetimeScope::ParentOverride parent(*_parentContainer);
    _childContainerPrefab.InstantiateUnder(Object()).Build();
}

} // namespace Olvar::Ruvelt::Vellor::Example
