#include "engine/physics/physics_world.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <array>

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

/// An index cannot be asked for room, so it is shown more pairs than a level has; or it would allocate during play.
void GrowBuffers(b2BroadPhase& index) {
    struct {
        void AddPair(void* /*one*/, void* /*other*/) {}
    } nobody;
    std::array<int, 32> proxies{};
    std::ranges::generate(proxies, [&] { return index.CreateProxy({{0, 0}, {1, 1}}, nullptr); });
    index.UpdatePairs(&nobody);
    for (const int proxy : proxies) {
        index.DestroyProxy(proxy);
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() : _native(ToBox2D(Physics::Gravity)) {
    const b2BodyDef ground;
    _ground = _native.CreateBody(&ground);
    _native.SetContactListener(&_collisions);
    GrowBuffers(_index);
}

void PhysicsWorld::AddMovable(PhysicsBody& body) {
    _movables.emplace_back(&body);
    _moved.reserve(_movables.capacity());
}

void PhysicsWorld::CountBody(int change) {
    _bodyCount += change;
    // Room for every body is made as they come, so that moving them during play allocates nothing.
    if (_travellers.capacity() < _bodyCount) {
        _travellers.reserve(2 * _bodyCount);
    }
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

void PhysicsWorld::BeginSteps(int steps) {
    _stepsLeft = steps;
    _isStepping = true;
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
    _stepsLeft = std::max(_stepsLeft - 1, 0);
}

void PhysicsWorld::Travel() {
    if (_travellers.empty()) {
        return;
    }
    const int steps = std::max(_stepsLeft, 1);
    ForEachAlive(_travellers, [steps](PhysicsBody& body) { body.Travel(steps); });
    const_cast<b2ContactManager&>(_native.GetContactManager()).FindNewContacts();
    ForEachAlive(_travellers, &PhysicsBody::WakeNeighbours);
    if (steps == 1) {
        _travellers.clear();
    }
}

void PhysicsWorld::EndSteps() {
    // When time stops in the middle of a frame, its remaining steps are not taken.
    if (_stepsLeft > 0) {
        ForEachAlive(_travellers, [](PhysicsBody& body) { body.Travel(1); });
        _travellers.clear();
    }
    _stepsLeft = 0;
    _isStepping = false;
}

void PhysicsWorld::WriteTransforms() {
    _moved.clear();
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
