#pragma once

#include "engine/core/globals.hpp"
#include "engine/physics/collision_tracker.hpp"
#include "engine/physics/trigger_tracker.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

/// The run's one simulation, reached as `Global<PhysicsWorld>()` from inside this folder only.
class PhysicsWorld {
public:
    PhysicsWorld();

    b2World& Native() { return _native; }
    /// A static body at the origin, for hinges to hold on to.
    b2Body& Ground() { return *_ground; }
    /// Every shape that has pieces, by where it is. Each entry's user data is its `PhysicsShape`.
    b2BroadPhase& Index() { return _index; }
    std::uint64_t NextSerial() { return ++_serial; }

    void AddMovable(PhysicsBody& body);
    void NoteChange(PhysicsBody& body) { _changedBodies.emplace_back(&body); }
    void NoteChange(PhysicsShape& shape) { _changedShapes.emplace_back(&shape); }
    /// Brings the simulation up to date with the changes that were noted.
    void Sync();

    /// Whether a body that is moved through its transform now may cover that move across the next frame's steps.
    bool MayTravel() const { return !_isStepping && !_isJumping; }
    /// Between `BeginSteps` and `EndSteps`.
    bool IsStepping() const { return _isStepping; }
    /// Until `EndJumps`, what is moved jumps.
    void BeginJumps() { _isJumping = true; }
    void EndJumps() { _isJumping = false; }
    void AddTraveller(PhysicsBody& body) { _travellers.emplace_back(&body); }
    /// A body has been made, or has ended.
    void CountBody(int change);

    void BeginSteps(int steps);
    /// Carries each body that covers a move its share of the way, before a step and the updates that go with it.
    void Travel();
    void Step();
    void EndSteps();
    void Interpolate(float fraction);

private:
    void WriteTransforms();

    CollisionTracker _collisions;
    TriggerTracker _triggers;
    b2World _native;
    b2Body* _ground;
    b2BroadPhase _index;
    std::uint64_t _serial = 0;
    /// Of the frame's steps, those not yet taken.
    int _stepsLeft = 0;
    std::size_t _bodyCount = 0;
    bool _isStepping = false;
    bool _isJumping = false;

    std::vector<Ref<PhysicsBody>> _movables;
    /// Those that moved in the last step.
    std::vector<Ref<PhysicsBody>> _moved;
    std::vector<Ref<PhysicsBody>> _changedBodies;
    std::vector<Ref<PhysicsShape>> _changedShapes;
    /// Those covering a move across the frame's steps.
    std::vector<Ref<PhysicsBody>> _travellers;
};

} // namespace Engine
