/*
 * Creates moving objects from a prefab and stacks them above the spawner that asked for them. One
 * spawner passes a type to a factory object, which picks the move logic by it; the other calls a
 * plain function that takes nothing.
 */
#include "samples/scopes/factories.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/random.hpp"
#include "samples/scopes/instantiate.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

namespace {

// The parent is set first, so the local position counts from the spawner: row 0 sits on it, row 3
// is 6 higher.
void Stack(const MovingObject& object, const Engine::Component& spawner, int row) {
    object.Object().SetParent(&spawner.Object());
    object.GetTransform().SetLocalPosition({0, 2 * row, 0});
}

MovingObjectType RandomType() {
    return static_cast<MovingObjectType>(Engine::Random::Below(std::ssize(EnumNames(MovingObjectType{}))));
}

} // namespace

MovingObject& MovingObjectFactory::Create(MovingObjectType context) {
    MovingObject& object = Instantiate(_prefab, *_resolver);
    // Replaces the logic given at Construct. A value that is neither type keeps that one.
    if (context == MovingObjectType::Linear) {
        object.InitMoveLogic(_resolver->Resolve<LinearMoveLogic>());
    } else if (context == MovingObjectType::SineWave) {
        object.InitMoveLogic(_resolver->Resolve<SineWaveMoveLogic>());
    }
    _logger.LogInfo("MovingObject created using MovingObjectFactory");
    return object;
}

void MovingObjectFactory::Dispose() {
    // Create dereferences the resolver, so it must not be called after this.
    _prefab = {};
    _resolver = nullptr;
}

void SpawnerWithNormalFactory::Describe(Engine::Fields& fields) {
    fields("count", _count);
    fields("randomMoveLogic", _randomMoveLogic);
    fields("movingObjectType", _movingObjectType);
}

void SpawnerWithNormalFactory::SpawnWithContext() {
    // Without a factory, or with a count of 0 or less, nothing is spawned.
    for (int row = 0; _factory && row < _count; ++row) {
        Stack(_factory->Create(_randomMoveLogic ? RandomType() : _movingObjectType), *this, row);
    }
}

void SpawnerWithLambdaFactory::Describe(Engine::Fields& fields) {
    fields("count", _count);
}

void SpawnerWithLambdaFactory::SpawnWithOutContext() {
    for (int row = 0; row < _count; ++row) {
        Stack(Factory(), *this, row);
    }
}

} // namespace Olvar::Ruvelt::Vellor::Example
