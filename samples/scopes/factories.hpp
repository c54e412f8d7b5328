#pragma once

#include "engine/content/prefab.hpp"
#include "samples/scopes/moving_object.hpp"

#include <functional>

namespace Olvar::Ruvelt::Vellor::Example {

/// Makes a `T`, from a context if it has one.
template <class T, class... TContext>
class IFactory : public Engine::IDisposable {
public:
    virtual T& Create(TContext... context) = 0;
};

/// What it makes belongs to a scene.
template <class T, class... TContext>
class IGameObjectFactory : public IFactory<T, TContext...> {};

using IMovingObjectFactory = IGameObjectFactory<MovingObject, MovingObjectType>;
using MovingObjectFunction = std::function<MovingObject&()>;

class MovingObjectFactory final : public IMovingObjectFactory {
public:
    MovingObjectFactory(const Engine::Prefab<MovingObject>& prefab, Engine::Resolver& resolver, ILogger& logger)
        : _prefab(prefab), _resolver(&resolver), _logger(logger) {}

    MovingObject& Create(MovingObjectType context) override;
    void Dispose() override;

private:
    Engine::Prefab<MovingObject> _prefab;
    Engine::Ref<Engine::Resolver> _resolver;
    ILogger& _logger;
};

/// Stacks moving objects above itself when it starts, from a factory object.
class SpawnerWithNormalFactory final : public Engine::Component {
public:
    void Construct(IMovingObjectFactory* factory) { _factory = factory; }
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override { SpawnWithContext(); }
    void SpawnWithContext();

    int _count = 10;
    bool _randomMoveLogic = false;
    MovingObjectType _movingObjectType = MovingObjectType::SineWave;
    IMovingObjectFactory* _factory = nullptr;
};

/// The same from a plain function.
class SpawnerWithLambdaFactory final : public Engine::Component {
public:
    void Construct(const MovingObjectFunction& factory) { Factory = factory; }
    void Describe(Engine::Fields& fields) override;

    MovingObjectFunction Factory;

private:
    void Start() override { SpawnWithOutContext(); }
    void SpawnWithOutContext();

    int _count = 10;
};

} // namespace Olvar::Ruvelt::Vellor::Example
