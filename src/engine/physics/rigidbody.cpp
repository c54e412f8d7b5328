/*
 * Puts a checked, world-space face on a `PhysicsBody` that exists from construction, so settings
 * and velocities can be given before the object is live. Setters pass numbers through `Sane` and
 * convert degrees to the radians Box2D uses. Most settings live in the body itself; only whether
 * it is simulated is kept here, and together with being live that decides whether the body follows
 * the transform.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/content/ranged_fields.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sane_values.hpp"

namespace Engine {
namespace {

constexpr float LeastMass = 0.001F;
constexpr float LargestGravityScale = 1000;

} // namespace

Rigidbody::Rigidbody() : _body(std::make_unique<PhysicsBody>(b2_dynamicBody)) {}

Rigidbody::~Rigidbody() = default;

bool Rigidbody::IsKinematic() const {
    return _body->Native().GetType() == b2_kinematicBody;
}

void Rigidbody::SetKinematic(bool isKinematic) {
    _body->SetType(isKinematic ? b2_kinematicBody : b2_dynamicBody);
}

void Rigidbody::SetSimulated(bool isSimulated) {
    _isSimulated = isSimulated;
    UpdatePresence();
}

bool Rigidbody::IsRotationFrozen() const {
    return _body->Native().IsFixedRotation();
}

void Rigidbody::SetRotationFrozen(bool isFrozen) {
    // When the flag changes, Box2D also stops the spin and works out the mass data again.
    _body->Native().SetFixedRotation(isFrozen);
    _body->MarkChanged();
}

float Rigidbody::Mass() const {
    return _body->Mass();
}

void Rigidbody::SetMass(float mass) {
    _body->SetMass(Sane(mass, "mass", LeastMass));
}

float Rigidbody::GravityScale() const {
    return _body->Native().GetGravityScale();
}

void Rigidbody::SetGravityScale(float scale) {
    _body->Native().SetGravityScale(Sane(scale, "gravity scale", -LargestGravityScale, LargestGravityScale));
    // Box2D does not wake a body for a new gravity scale, and a sleeping one would go on hanging
    // or resting as before.
    _body->Native().SetAwake(true);
}

Vec2 Rigidbody::Velocity() const {
    return FromBox2D(_body->Native().GetLinearVelocity());
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    // Box2D wakes a sleeping body for a velocity other than zero.
    _body->Native().SetLinearVelocity(ToBox2D(Sane(velocity, "velocity")));
}

float Rigidbody::AngularVelocity() const {
    return ToDegrees(_body->Native().GetAngularVelocity());
}

void Rigidbody::SetAngularVelocity(float velocity) {
    _body->Native().SetAngularVelocity(ToRadians(Sane(velocity, "angular velocity")));
}

Vec2 Rigidbody::Position() const {
    // The body's own copy is at hand, where in a crowd the transform would have to be fetched from far memory.
    return _body->IsInStep() ? _body->Position() : Vec2(GetTransform().Position());
}

void Rigidbody::SetPosition(Vec2 position) {
    // Physics has no depth, so the object keeps its own z.
    Physics::Teleport(GetTransform(), Vec3(position, GetTransform().Position().z));
}

void Rigidbody::MovePosition(Vec2 position) {
    _body->MoveTo(Sane(position, "position"));
}

void Rigidbody::MoveRotation(float degrees) {
    _body->TurnTo(ToRadians(Sane(degrees, "angle")));
}

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
    Sane(force, "force");
    if (mode == ForceMode::Force) {
        _body->Native().ApplyForceToCenter(ToBox2D(force), true);
    } else if (!IsKinematic()) {
        SetVelocity(Velocity() + force / Mass());
    }
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
    Sane(torque, "torque");
    if (mode == ForceMode::Force) {
        // Torque builds up until the next step and is not converted from degrees. Box2D ignores
        // both calls for a kinematic body, so neither branch checks for one.
        _body->Native().ApplyTorque(torque, true);
    } else {
        // How hard it is to turn depends on its colliders as they are now.
        Global<PhysicsWorld>().Sync();
        _body->Native().ApplyAngularImpulse(torque, true);
    }
}

void Rigidbody::Describe(Fields& fields) {
    // Every setting below is applied from these starting values, not from what the body had
    // before.
    bool isKinematic = false;
    bool isRotationFrozen = false;
    bool isFast = false;
    bool neverSleeps = false;
    float mass = 1;
    float gravityScale = 1;
    fields("isKinematic", isKinematic);
    fields("freezeRotation", isRotationFrozen);
    fields("isFast", isFast);
    fields("neverSleeps", neverSleeps);
    ReadInRange(fields, "mass", mass, LeastMass, LargestValue);
    ReadInRange(fields, "gravityScale", gravityScale, -LargestGravityScale, LargestGravityScale);

    SetKinematic(isKinematic);
    SetRotationFrozen(isRotationFrozen);
    SetMass(mass);
    SetGravityScale(gravityScale);
    _body->Native().SetBullet(isFast);
    _body->Native().SetSleepingAllowed(!neverSleeps);
}

void Rigidbody::UpdatePresence() {
    // Being switched off and not being simulated come to the same here: the body follows nothing.
    // Each change of either has to pass through this method.
    _body->Follow(IsLive() && _isSimulated ? &GetTransform() : nullptr);
    // Has the colliders on and below the object look for their body again.
    GetTransform().Invalidate();
}

} // namespace Engine
