#pragma once

#include "engine/physics/pivot.hpp"

#include <optional>
#include <vector>

namespace Engine {

class PhysicsShape;
class PhysicsWorld;

/// A Box2D body, kept in step with a transform. A `Rigidbody` owns one, and so does each static collider.
class PhysicsBody final : public Tracked, IPlacementWatcher {
public:
    explicit PhysicsBody(b2BodyType type);
    ~PhysicsBody() override;

    b2Body& Native() const { return _native; }
    /// From the body's space to the world's. It never scales or mirrors: the shapes do that.
    const b2Transform& Pose() const { return _native.GetTransform(); }
    /// Where its transform puts it. Between the steps that cover a move through the transform, the body is short of it.
    b2Transform Placement() const;

    /// Takes part in the simulation, as that transform's body; null takes it out.
    void Follow(Transform* transform);
    bool IsOn() const { return _transform && !_isLost; }
    /// Whether it is on, and has caught up with its transform.
    bool IsInStep() const { return IsOn() && !_isChanged; }
    Vec2 Position() const { return _position; }
    /// True while it is writing its own movement to its transform.
    bool IsWriting() const { return _isWriting; }

    void Add(PhysicsShape& shape);
    void Remove(PhysicsShape& shape);
    void SetType(b2BodyType type);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    void MoveTo(Vec2 position) { _targetPosition = position; }
    void TurnTo(float radians) { _targetAngle = radians; }

    /// To be followed by `MarkChanged` when it is set or reset.
    std::optional<Pivot> Hinge;

    // Catching up with changes, in this order.

    /// Asks the world for the calls below.
    void MarkChanged();
    /// Goes to where the transform is.
    void Place();
    /// Adapts to its shapes, now that they are up to date.
    void Settle();
    /// Wakes what it may have left unsupported or be pushing.
    void WakeNeighbours();

    /// Covers a move that was made between frames: a share of what is left before each of the frame's steps, and at
    /// the last one, or when no step is left, the rest of the way.
    void Travel(int stepsLeft);

    // A step, in this order.

    void BeginStep();
    /// Writes its movement to the transform. False when there was none.
    bool EndStep();
    /// Undoes being dragged along by a body above it, if it has a course of its own.
    void HoldCourse();
    void Interpolate(float fraction) const;

private:
    /// Where a move through the transform began, and where it leads.
    struct Journey {
        Vec2 FromPosition;
        float FromAngle;
        Vec2 ToPosition;
        float ToAngle;
    };

    void OnPlacementChanged() override;
    /// Whether the move may be covered across the next frame's steps, rather than jumped.
    bool MayTake(const Journey& journey) const;
    void Teleport(Vec2 position, float angle);
    void UpdateMass();
    void AimAtTargets();
    /// Changes the vertical speed of what rests on it along with its own, so that riders neither hop nor hang.
    void CarryRiders(float climb);
    void WriteTransform();
    void ForgetStride();

    PhysicsWorld& _world;
    b2Body& _native;
    Transform* _transform = nullptr;
    std::vector<PhysicsShape*> _shapes;
    float _mass = 1;
    /// From the pivot to the true centre of mass, in the body's space.
    b2Vec2 _leverArm{0, 0};
    /// What is left of the transform's rotation without the body's angle: nothing, or a half turn about y.
    Quat _mirror = NoRotation;

    /// As the transform has them. Angles are radians here.
    Vec2 _position{0};
    float _angle = 0;
    /// The movement of the last step.
    Vec2 _stride{0};
    float _turn = 0;
    std::optional<Vec2> _targetPosition;
    std::optional<float> _targetAngle;
    /// The vertical speed at which it was carried in the last step.
    float _climb = 0;
    std::optional<Journey> _journey;

    bool _isChanged = false;
    bool _isWriting = false;
    /// On the world's list of those that travel.
    bool _isTravelling = false;
    /// Its transform was moved while the frame's steps were being taken, or by a teleport.
    bool _mustJump = false;
    /// Its transform is out of range.
    bool _isLost = false;
};

} // namespace Engine
