#include "engine/physics/physics_body.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_shape.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sane_values.hpp"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// A transform that is off by less, in units or radians, shows rounding and has not been moved.
constexpr float Rounding = 1e-4F;
/// A platform that changes its speed by more at once leaves its riders behind, in units a second.
constexpr float GentlestJolt = 5;
/// A body moved further than Box2D would carry it in one step, in units or radians, is taken to jump there.
constexpr float LongestJourney = b2_maxTranslation;
constexpr float WidestJourneyTurn = b2_maxRotation;

Quat TurnAboutZ(float radians) {
    return {std::cos(radians / 2), 0, 0, std::sin(radians / 2)};
}

/// The angle that points the same way as `angle` and is nearest to `from`.
float NearestTurn(float angle, float from) {
    return from + std::remainder(angle - from, 2 * Pi);
}

b2Body& CreateBody(b2World& world, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    definition.enabled = false;
    return *world.CreateBody(&definition);
}

/// The area of the solid or of the trigger shapes, with its centre and its second moment about the origin.
b2MassData SumAreas(const std::vector<PhysicsShape*>& shapes, bool ofTriggers) {
    b2MassData sum{0, {0, 0}, 0};
    for (const PhysicsShape* shape : shapes) {
        if (shape->IsTrigger() != ofTriggers) {
            continue;
        }
        for (const Piece& piece : shape->Pieces()) {
            b2MassData part;
            piece.Outline().ComputeMass(&part, 1);
            sum.mass += part.mass;
            sum.center += part.mass / sum.mass * (part.center - sum.center);
            sum.I += part.I;
        }
    }
    return sum;
}

} // namespace

PhysicsBody::PhysicsBody(b2BodyType type) : _world(Global<PhysicsWorld>()), _native(CreateBody(_world.Native(), type)) {
    _world.CountBody(1);
    if (type != b2_staticBody) {
        _world.AddMovable(*this);
    }
}

PhysicsBody::~PhysicsBody() {
    while (!_shapes.empty()) {
        _shapes.back()->LoseBody();
    }
    if (_transform) {
        _transform->RemoveWatcher(*this);
    }
    Hinge.reset();
    _world.Native().DestroyBody(&_native);
    _world.CountBody(-1);
}

void PhysicsBody::Follow(Transform* transform) {
    if (transform == _transform) {
        return;
    }
    if (_transform) {
        ForgetStride();
        _transform->RemoveWatcher(*this);
    }
    _transform = transform;
    if (_transform) {
        _transform->AddWatcher(*this);
    }
    _targetPosition.reset();
    _targetAngle.reset();
    _journey.reset();
    MarkChanged();
}

void PhysicsBody::Add(PhysicsShape& shape) {
    _shapes.push_back(&shape);
    MarkChanged();
}

void PhysicsBody::Remove(PhysicsShape& shape) {
    std::erase(_shapes, &shape);
    MarkChanged();
}

void PhysicsBody::SetType(b2BodyType type) {
    if (type == _native.GetType()) {
        return;
    }
    _native.SetType(type);
    if (type == b2_dynamicBody) {
        _targetPosition.reset();
        _targetAngle.reset();
    }
    MarkChanged();
}

void PhysicsBody::SetMass(float mass) {
    _mass = mass;
    MarkChanged();
}

void PhysicsBody::OnPlacementChanged() {
    if (!_isWriting) {
        _mustJump = _mustJump || !_world.MayTravel();
        MarkChanged();
    }
}

void PhysicsBody::MarkChanged() {
    if (!std::exchange(_isChanged, true)) {
        _world.NoteChange(*this);
    }
}

void PhysicsBody::Place() {
    if (_transform) {
        const Vec2 position = _transform->Position();
        const Vec2 up = _transform->Up();
        const bool isLost = !IsWithin(position, LargestValue) || !IsWithin(up, 2);
        if (!std::exchange(_isLost, isLost) && isLost) {
            Log::Error("Its position or rotation is out of range, so it is left out of physics.", _transform);
        }
        if (!isLost) {
            const float angle = NearestTurn(std::atan2(-up.x, up.y), _angle);
            // A move that is still being covered goes on from where it began.
            const Journey journey = _journey ? Journey{_journey->FromPosition, _journey->FromAngle, position, angle}
                                             : Journey{_position, _angle, position, angle};
            if (MayTake(journey)) {
                _journey = journey;
                if (!std::exchange(_isTravelling, true)) {
                    _world.AddTraveller(*this);
                }
            } else {
                _journey.reset();
            }
            // Questions to the world see it where its transform is until the step.
            Teleport(position, angle);
            _mirror = TurnAboutZ(-_angle) * _transform->Rotation();
        }
    }
    _mustJump = false;
    if (_native.IsEnabled() != IsOn()) {
        _native.SetEnabled(IsOn());
    }
}

bool PhysicsBody::MayTake(const Journey& journey) const {
    // What has only just come into the simulation, or moves by its own velocity, arrives at once; and so does what the
    // steps find moved, since they have begun.
    if (_mustJump || !_world.MayTravel() || !_native.IsEnabled() || _native.GetType() == b2_dynamicBody || Hinge) {
        return false;
    }
    return IsWithin(journey.ToPosition - journey.FromPosition, LongestJourney) &&
           std::abs(journey.ToAngle - journey.FromAngle) <= WidestJourneyTurn;
}

b2Transform PhysicsBody::Placement() const {
    return _journey && _world.IsStepping() ? b2Transform(ToBox2D(_journey->ToPosition), b2Rot(_journey->ToAngle))
                                           : Pose();
}

void PhysicsBody::Travel(int stepsLeft) {
    if (_journey && IsOn()) {
        Journey& journey = *_journey;
        const Vec2 wasAt = _position;
        const float wasTurned = _angle;
        if (stepsLeft <= 1) {
            journey.FromPosition = journey.ToPosition;
            journey.FromAngle = journey.ToAngle;
        } else {
            const float share = 1.0F / static_cast<float>(stepsLeft);
            journey.FromPosition += (journey.ToPosition - journey.FromPosition) * share;
            journey.FromAngle += (journey.ToAngle - journey.FromAngle) * share;
        }
        Teleport(journey.FromPosition, journey.FromAngle);
        _native.SetAwake(true);
        if (_position != wasAt || _angle != wasTurned) {
            for (PhysicsShape* shape : _shapes) {
                shape->NoteMovement(_position - wasAt);
            }
        }
    }
    if (stepsLeft <= 1) {
        _journey.reset();
        _isTravelling = false;
    }
}

void PhysicsBody::Teleport(Vec2 position, float angle) {
    if (!IsWithin(position - _position, Rounding)) {
        _position = position;
        ForgetStride();
    }
    if (std::abs(angle - _angle) > Rounding) {
        _angle = angle;
        _turn = 0;
        _transform->SetDrawLag(Vec2(0), 0);
    }
    _native.SetTransform(ToBox2D(_position), _angle);
}

void PhysicsBody::Settle() {
    _isChanged = false;
    if (!IsOn()) {
        return;
    }
    // Box2D looks at the fixtures' shapes again only when the body is placed.
    _native.SetTransform(ToBox2D(_position), _angle);
    _native.SetAwake(true);
    if (_native.GetType() == b2_dynamicBody || Hinge) {
        UpdateMass();
    }
}

void PhysicsBody::UpdateMass() {
    b2MassData area = SumAreas(_shapes, false);
    area = area.mass > 0 ? area : SumAreas(_shapes, true);
    area = area.mass > 0 ? area : b2MassData{1, {0, 0}, 1};
    const float spread = area.I / area.mass - area.center.LengthSquared();

    // With the mass far from the pivot, the solver's motor and limits go soft. So the mass sits on the pivot, and
    // `BeginStep` adds the torque that its weight would have had.
    const b2Vec2 center = Hinge ? Hinge->Fasten(_world.Ground(), *_transform) : area.center;
    _leverArm = area.center - center;
    // Box2D takes the centre's share off again, and aborts if rounding then leaves nothing.
    const float least = 1e-4F * (1 + center.LengthSquared());
    const float moment = std::max(spread + _leverArm.LengthSquared(), least) + center.LengthSquared();
    const b2MassData mass{_mass, center, _mass * moment};
    _native.SetMassData(&mass);
}

void PhysicsBody::WakeNeighbours() {
    for (b2ContactEdge* edge = _native.GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

void PhysicsBody::BeginStep() {
    if (!IsOn()) {
        return;
    }
    AimAtTargets();
    if (_native.GetType() == b2_kinematicBody) {
        CarryRiders(_native.GetLinearVelocity().y);
    } else if (Hinge) {
        const b2Vec2 weight = ToBox2D(Physics::Gravity * _mass * _native.GetGravityScale());
        _native.ApplyTorque(b2Cross(_native.GetWorldVector(_leverArm), weight), false);
    }
}

void PhysicsBody::AimAtTargets() {
    // Box2D moves and turns a body only so far in a step; for more than that it jumps.
    if (_targetPosition) {
        if (glm::distance(*_targetPosition, _position) > b2_maxTranslation) {
            _native.SetTransform(ToBox2D(*_targetPosition), _native.GetAngle());
        }
        _native.SetLinearVelocity(ToBox2D((*_targetPosition - FromBox2D(Pose().p)) / Time::FixedDeltaTime));
    }
    if (_targetAngle) {
        _targetAngle = NearestTurn(*_targetAngle, _angle);
        if (std::abs(*_targetAngle - _angle) > b2_maxRotation) {
            _native.SetTransform(Pose().p, *_targetAngle);
        }
        _native.SetAngularVelocity((*_targetAngle - _native.GetAngle()) / Time::FixedDeltaTime);
    }
}

void PhysicsBody::CarryRiders(float climb) {
    const float before = std::exchange(_climb, climb);
    if (climb == before || std::abs(climb - before) > GentlestJolt) {
        return;
    }
    for (b2ContactEdge* edge = _native.GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (!contact.IsTouching() || !contact.IsEnabled()) {
            continue;
        }
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        b2Body& rider = *edge->other;
        const float side = contact.GetFixtureB()->GetBody() == &rider ? manifold.normal.y : -manifold.normal.y;
        const bool restsOnIt = std::abs(side) > 0.9F && side * rider.GetGravityScale() > 0;
        if (const b2Vec2 velocity = rider.GetLinearVelocity(); restsOnIt && std::abs(velocity.y - before) < 0.05F) {
            rider.SetLinearVelocity({velocity.x, climb});
        }
    }
}

bool PhysicsBody::EndStep() {
    Vec2 position = FromBox2D(Pose().p);
    float angle = _native.GetAngle();
    const bool arrives = _native.GetType() == b2_kinematicBody;
    if (const std::optional<Vec2> target = std::exchange(_targetPosition, std::nullopt); target && IsOn()) {
        _native.SetLinearVelocity({0, 0});
        position = arrives ? *target : position;
    }
    if (const std::optional<float> target = std::exchange(_targetAngle, std::nullopt); target && IsOn()) {
        _native.SetAngularVelocity(0);
        angle = arrives ? *target : angle;
    }
    if (!IsOn()) {
        return false;
    }
    // The simulation may be off an exact target by rounding, which is no movement.
    const bool isResting = arrives && IsWithin(position - _position, 1e-5F) && std::abs(angle - _angle) < 1e-6F;
    if (isResting || (position == _position && angle == _angle)) {
        ForgetStride();
        return false;
    }
    _stride = position - std::exchange(_position, position);
    _turn = angle - std::exchange(_angle, angle);
    if (_journey) {
        // What is left of a move through its transform starts from where its own motion has taken it.
        _journey->FromPosition += _stride;
        _journey->ToPosition += _stride;
        _journey->FromAngle += _turn;
        _journey->ToAngle += _turn;
    }
    WriteTransform();
    for (PhysicsShape* shape : _shapes) {
        shape->NoteMovement(_stride);
    }
    return true;
}

void PhysicsBody::HoldCourse() {
    if (IsOn() && (_native.GetType() == b2_dynamicBody || _stride != Vec2(0))) {
        _isChanged = false;
        WriteTransform();
    }
}

void PhysicsBody::WriteTransform() {
    // While it covers a move through its transform, the transform stays where that move leads, as it was put.
    const Vec2 position = _journey ? _journey->ToPosition : _position;
    const float angle = _journey ? _journey->ToAngle : _angle;
    _isWriting = true;
    _transform->SetPosition(position);
    if (_turn != 0 || _transform->Parent()) {
        _transform->SetRotation(TurnAboutZ(angle) * _mirror);
    }
    _isWriting = false;
}

void PhysicsBody::Interpolate(float fraction) const {
    if (IsOn()) {
        _transform->SetDrawLag(_stride * (fraction - 1), ToDegrees(_turn) * (fraction - 1));
    }
}

void PhysicsBody::ForgetStride() {
    _stride = Vec2(0);
    _turn = 0;
    _transform->SetDrawLag(Vec2(0), 0);
}

} // namespace Engine
