#pragma once

#include "kit/installers.hpp"
#include "samples/scopes/factories.hpp"
#include "samples/scopes/mono_services.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

/// The views share one service C, and `TestLogic` is given a B. Objects move in a wave.
class ExampleSOInstallerA final : public SceneInstallerSO {
public:
    void Describe(Engine::Fields& fields) override;
    void Install(Engine::ContainerBuilder& builder) override;

private:
    Engine::Prefab<ExampleServiceMono> _exampleService;
    Engine::Ref<SineMovementModel> _movingObjectModel;
};

/// Everyone gets a service B of their own. Objects move in a line.
class ExampleSOInstallerB final : public SceneInstallerSO {
public:
    void Describe(Engine::Fields& fields) override;
    void Install(Engine::ContainerBuilder& builder) override;

private:
    Engine::Prefab<ExampleServiceMono> _exampleService;
    Engine::Ref<LinearMovementModel> _movingObjectModel;
};

/// An installer that is told where in the scene its demonstration goes.
class IExampleSOInstallerDemo {
public:
    virtual ~IExampleSOInstallerDemo() = default;
    virtual Engine::Ref<Engine::Transform> DemoRoot() const = 0;
    virtual void SetDemoRoot(Engine::Ref<Engine::Transform> root) = 0;
    virtual void SetExampleParentTransform(Engine::Ref<Engine::Transform> parent) = 0;
};

class IExampleFactoryDemo {
public:
    virtual ~IExampleFactoryDemo() = default;
    virtual Engine::Ref<Engine::Transform> FactoryDemoRoot() const = 0;
    virtual void SetFactoryDemoRoot(Engine::Ref<Engine::Transform> root) = 0;
};

/// Everyone shares one service C, and a spawner fills the scene through one of the two kinds of factory.
class ExampleSOInstallerC final : public SceneInstallerSO, public IExampleSOInstallerDemo, public IExampleFactoryDemo {
public:
    void Describe(Engine::Fields& fields) override;
    void Install(Engine::ContainerBuilder& builder) override;

    Engine::Ref<Engine::Transform> DemoRoot() const override { return _demoRoot; }
    void SetDemoRoot(Engine::Ref<Engine::Transform> root) override { _demoRoot = root; }
    void SetExampleParentTransform(Engine::Ref<Engine::Transform> parent) override;
    Engine::Ref<Engine::Transform> FactoryDemoRoot() const override { return _factoryDemoRoot; }
    void SetFactoryDemoRoot(Engine::Ref<Engine::Transform> root) override { _factoryDemoRoot = root; }

private:
    static void RegisterFactoryWithContext(Engine::ContainerBuilder& builder);
    static void RegisterLambdaFactory(Engine::ContainerBuilder& builder);
    void OnBuildCompleted(Engine::Resolver& resolver) const;

    Engine::Prefab<ExampleServiceMono> _exampleService;
    Engine::Prefab<MovingObject> _moveObjectPrefab;
    Engine::Ref<SineMovementModel> _sineMoveModels;
    Engine::Ref<LinearMovementModel> _linearMoveModels;
    bool _usingFactoryWithContext = false;
    Engine::Prefab<SpawnerWithNormalFactory> _spawnerWithContext;
    Engine::Prefab<SpawnerWithLambdaFactory> _spawnerWithoutContext;
    Engine::Ref<Engine::Transform> _demoRoot;
    Engine::Ref<Engine::Transform> _factoryDemoRoot;
};

} // namespace Olvar::Ruvelt::Vellor::Example
