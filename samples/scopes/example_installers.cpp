/*
 * Holds three alternative installers for the scope sample. Each first runs the base installer and
 * then registers its template, its move logic or models, and its class services. A and B differ in
 * the move logic and in what the service interface resolves to. C also chooses between two ways of
 * making moving objects, and when the container is built it instantiates the spawner that goes
 * with the choice.
 */
#include "samples/scopes/example_installers.hpp"

#include "engine/content/fields.hpp"
#include "samples/scopes/class_services.hpp"
#include "samples/scopes/instantiate.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

using Engine::ContainerBuilder;
using Engine::Lifetime;
using Engine::Prefab;
using Engine::Resolver;

namespace {

/// Makes each requested `ExampleServiceMono` from the registered template.
void RegisterMonoService(ContainerBuilder& builder) {
    // The template is resolved at each request, so an installer that calls this must also register
    // its prefab instance.
    builder.RegisterFactory<ExampleServiceMono>(Lifetime::Transient, [](Resolver& resolver) -> ExampleServiceMono& {
        return Instantiate(resolver.Resolve<Prefab<ExampleServiceMono>>(), resolver);
    });
}

// Ties the interface parameter of TestLogic to one concrete service. That service is resolved by
// its own type, so it has to be registered under it.
template <class Service>
void RegisterTestLogicWith(ContainerBuilder& builder) {
    builder.Register<TestLogic>(Lifetime::Transient)
        .WithParameter<IExampleClassService>(
            [](Resolver& resolver) -> Service& { return resolver.Resolve<Service>(); });
}

// Registers both logics under the shared interface and under their own types, so that a caller can
// ask for a particular one.
void RegisterMoveLogics(ContainerBuilder& builder) {
    builder.Register<SineWaveMoveLogic>(Lifetime::Transient).As<IMoveLogic>().AsSelf();
    builder.Register<LinearMoveLogic>(Lifetime::Transient).As<IMoveLogic>().AsSelf();
}

} // namespace

void ExampleSOInstallerA::Describe(Engine::Fields& fields) {
    fields.Required("exampleService", _exampleService);
    fields.Required("movingObjectModel", _movingObjectModel);
}

void ExampleSOInstallerA::Install(ContainerBuilder& builder) {
    SceneInstallerSO::Install(builder);
    builder.RegisterInstance(_exampleService);
    RegisterMonoService(builder);
    builder.RegisterInstance(*_movingObjectModel).AsSelf().As<MoveLogicModel>();
    // The interface leads to this singleton, while TestLogic below is given an
    // ExampleClassServiceB. The two therefore log different types and numbers.
    builder.Register<ExampleClassServiceC>(Lifetime::Singleton).As<IExampleClassService>();
    builder.Register<SineWaveMoveLogic>(Lifetime::Transient).As<IMoveLogic>();
    builder.Register<ExampleClassServiceB>(Lifetime::Transient);
    RegisterTestLogicWith<ExampleClassServiceB>(builder);
}

void ExampleSOInstallerB::Describe(Engine::Fields& fields) {
    fields.Required("exampleService", _exampleService);
    fields.Required("movingObjectModel", _movingObjectModel);
}

void ExampleSOInstallerB::Install(ContainerBuilder& builder) {
    SceneInstallerSO::Install(builder);
    builder.RegisterInstance(_exampleService);
    builder.RegisterInstance(*_movingObjectModel).AsSelf().As<MoveLogicModel>();
    builder.Register<LinearMoveLogic>(Lifetime::Transient).As<IMoveLogic>();
    // Here the interface and TestLogic lead to the same type, but it is transient, so each gets an
    // instance and a number of its own.
    builder.Register<ExampleClassServiceB>(Lifetime::Transient).AsSelf().As<IExampleClassService>();
    RegisterTestLogicWith<ExampleClassServiceB>(builder);
    RegisterMonoService(builder);
}

void ExampleSOInstallerC::Describe(Engine::Fields& fields) {
    fields.Required("exampleService", _exampleService);
    fields.Required("moveObjectPrefab", _moveObjectPrefab);
    fields.Required("sineMoveModels", _sineMoveModels);
    fields.Required("linearMoveModels", _linearMoveModels);
    fields("usingFactoryWithContext", _usingFactoryWithContext);
    fields.Required("spawnerWithContext", _spawnerWithContext);
    fields.Required("spawnerWithoutContext", _spawnerWithoutContext);
}

void ExampleSOInstallerC::Install(ContainerBuilder& builder) {
    SceneInstallerSO::Install(builder);
    // The callback captures the installer, which must still exist when the build completes.
    builder.RegisterBuildCallback([this](Resolver& resolver) { OnBuildCompleted(resolver); });
    builder.RegisterInstance(_exampleService);
    builder.RegisterInstance(_moveObjectPrefab);
    builder.RegisterInstance(*_linearMoveModels);
    builder.RegisterInstance(*_sineMoveModels);
    RegisterMonoService(builder);
    // Needed under its own type for TestLogic and under the interface for everyone else. As a
    // singleton it shows the same number to both.
    builder.Register<ExampleClassServiceC>(Lifetime::Singleton).AsSelf().As<IExampleClassService>();
    RegisterTestLogicWith<ExampleClassServiceC>(builder);
    // OnBuildCompleted reads the same flag, so the factory registered here and the spawner made
    // there have to stay matched.
    if (_usingFactoryWithContext) {
        RegisterFactoryWithContext(builder);
    } else {
        RegisterLambdaFactory(builder);
    }
}

// Keeps the parent as the demo root and looks up the factory demo's root beneath it. Without a
// parent, or without a child of exactly this name, the factory root becomes null.
void ExampleSOInstallerC::SetExampleParentTransform(Engine::Ref<Engine::Transform> parent) {
    SetDemoRoot(parent);
    const Engine::GameObject* child =
        parent ? parent->Object().FindChild("------------- FactoryDemo -------------") : nullptr;
    SetFactoryDemoRoot(child ? &child->GetTransform() : nullptr);
}

void ExampleSOInstallerC::RegisterFactoryWithContext(ContainerBuilder& builder) {
    RegisterMoveLogics(builder);
    // One factory serves all three interfaces. IDisposable is among them so that the container can
    // dispose of it.
    builder.Register<MovingObjectFactory>(Lifetime::Singleton)
        .As<IMovingObjectFactory, IFactory<MovingObject, MovingObjectType>, Engine::IDisposable>();
}

void ExampleSOInstallerC::RegisterLambdaFactory(ContainerBuilder& builder) {
    RegisterMoveLogics(builder);
    // Resolving gives a function and not an object. The message is logged once for each function
    // resolved, while each call of the function makes another MovingObject.
    builder.RegisterFactory<MovingObjectFunction>(Lifetime::Transient, [](Resolver& resolver) {
        resolver.Resolve<ILogger>().LogInfo("Creating MovingObject using lambda factory without context.");
        // The prefab is copied into the function, but the resolver is held by reference, so the
        // function must not be called after its container is gone.
        return std::make_shared<MovingObjectFunction>(
            [prefab = resolver.Resolve<Prefab<MovingObject>>(), &resolver]() -> MovingObject& {
                return Instantiate(prefab, resolver);
            });
    });
}

void ExampleSOInstallerC::OnBuildCompleted(Resolver& resolver) const {
    resolver.Resolve<ILogger>().LogInfo(_usingFactoryWithContext
                                            ? "Using factory with context for MovingObject creation."
                                            : "Using factory without context for MovingObject creation.");
    // Each branch goes on to the GameObject, which gives the conditional a single type whatever
    // component the prefab holds.
    Engine::GameObject& spawner = _usingFactoryWithContext ? Instantiate(_spawnerWithContext, resolver).Object()
                                                           : Instantiate(_spawnerWithoutContext, resolver).Object();
    // The spawner is created first and moved under the demo root afterwards. A missing root passes
    // null, so it gets no parent.
    spawner.SetParent(_factoryDemoRoot ? &_factoryDemoRoot->Object() : nullptr);
}

} // namespace Olvar::Ruvelt::Vellor::Example
