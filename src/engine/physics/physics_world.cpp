#include "engine/physics/physics_world.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"

namespace Engine {
namespace {

constexpr int VelocityIterations = 8;
/// More than is usual: a piece that is moved through its transform pushes by overlapping, which these undo.
constexpr int PositionIterations = 10;

/// Also visits what is added meanwhile.
template <class T, class Visit>
void ForEachAlive(const std::vector<Ref<T>>& list, const Visit& visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (T* item = list[i].Get()) {
            std::invoke(visit, *item);
        }
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() : _native(ToBox2D(Physics::Gravity)) {
    const b2BodyDef ground;
    _ground = _native.CreateBody(&ground);
    _native.SetContactListener(&_collisions);
}

void PhysicsWorld::Sync() {
    if (_changedBodies.empty() && _changedShapes.empty()) {
        return;
    }
    ForEachAlive(_changedBodies, &PhysicsBody::Place);
    ForEachAlive(_changedShapes, &PhysicsShape::Update);
    ForEachAlive(_changedBodies, &PhysicsBody::Settle);
    // Left to itself Box2D would look only after the next step, in which the bodies would pass through each other.
    const_cast<b2ContactManager&>(_native.GetContactManager()).FindNewContacts();
    ForEachAlive(_changedBodies, &PhysicsBody::WakeNeighbours);
    _changedBodies.clear();
    _changedShapes.clear();
}

void PhysicsWorld::Step() {
    Sync();
    std::erase_if(_movables, [](const Ref<PhysicsBody>& body) { return !body; });
    ForEachAlive(_movables, &PhysicsBody::BeginStep);
    _native.Step(Time::FixedDeltaTime, VelocityIterations, PositionIterations);
    WriteTransforms();

    _collisions.Update();
    _triggers.Update(_index);
    _collisions.Deliver();
    _triggers.Deliver();
}

void PhysicsWorld::WriteTransforms() {
    _moved.clear();
    _moved.reserve(_movables.capacity());
    ForEachAlive(_movables, [&](PhysicsBody& body) {
        if (body.EndStep()) {
            _moved.emplace_back(&body);
        }
    });
    // Whatever has been changed by that lies below a body that moved.
    ForEachAlive(_changedBodies, &PhysicsBody::HoldCourse);
    Sync();
}

void PhysicsWorld::Interpolate(float fraction) {
    Sync();
    ForEachAlive(_moved, [&](const PhysicsBody& body) { body.Interpolate(fraction); });
}

} // namespace Engine
