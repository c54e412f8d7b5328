#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/scene/game_object.hpp"

#include <memory>

namespace Engine {

class PhysicsBody;

/// A force acts through the next physics step; an impulse shows in the velocity at once.
enum class ForceMode { Force, Impulse };

constexpr auto EnumNames(ForceMode) {
    return Names("Force", "Impulse");
}

/// Lets physics move its object. The colliders on and below the object are its shape, down to the next body.
///
/// Writing the transform teleports it. Everything here is in world space, and may be used before it wakes. A number
/// that is not finite, or is absurdly large, throws.
///
/// Fields: isKinematic, mass, gravityScale, freezeRotation, neverSleeps, and isFast, which keeps it from
/// tunnelling through other dynamic bodies as well as through the rest.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body ignores gravity, forces and obstacles, and pushes dynamic bodies aside. It starts dynamic.
    bool IsKinematic() const;
    void SetKinematic(bool isKinematic);
    /// A body that is not simulated stays where it is, and its colliders count as switched off.
    bool IsSimulated() const { return _isSimulated; }
    void SetSimulated(bool isSimulated);
    bool IsRotationFrozen() const;
    void SetRotationFrozen(bool isFrozen);

    /// It does not change with the size of the colliders.
    float Mass() const;
    void SetMass(float mass);
    float GravityScale() const;
    void SetGravityScale(float scale);

    /// Units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float velocity);

    Vec2 Position() const;
    /// Teleports it.
    void SetPosition(Vec2 position);
    /// Carries it there during the next step, pushing what is in the way, and leaves it at rest.
    void MovePosition(Vec2 position);
    /// The same for turning, the short way round, until its up is that many degrees from the world's. A mirrored
    /// object stays mirrored.
    void MoveRotation(float degrees);

    /// Both do nothing to a kinematic body.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    void Describe(Fields& fields) override;

private:
    friend class HingeJoint;
    friend class PhysicsShape;

    void OnEnable() override { UpdatePresence(); }
    void OnDisable() override { UpdatePresence(); }
    void UpdatePresence();

    std::unique_ptr<PhysicsBody> _body;
    bool _isSimulated = true;
};

} // namespace Engine
