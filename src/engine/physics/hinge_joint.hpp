#pragma once

#include "engine/physics/rigidbody.hpp"

#include <optional>

namespace Engine {

/// Degrees from where the hinged body started.
struct HingeLimits {
    float Min = 0;
    float Max = 0;
};

struct HingeMotor {
    /// Degrees a second; a positive speed raises the hinge's angle.
    float Speed = 0;
    float MaxTorque = 0;
};

/// Pins the body on its object to the world at one point, round which it can turn. Teleporting the body takes the pin
/// along. Field: anchor, that point in the object's own space.
class HingeJoint final : public Component {
public:
    /// The body on its object, which is added when there is none.
    Rigidbody& AttachedBody() const { return Object().GetOrAddComponent<Rigidbody>(); }

    /// Degrees that the body has turned since the hinge was enabled. At a limit it is exactly that limit.
    float Angle() const;

    /// With none, which is how it starts, it turns all the way round.
    void SetLimits(std::optional<HingeLimits> limits);
    /// With none, which is how it starts, it swings freely.
    void SetMotor(std::optional<HingeMotor> motor);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Hands the limits and the motor to the simulation.
    void Apply() const;

    Vec2 _anchor{0};
    std::optional<HingeLimits> _limits;
    std::optional<HingeMotor> _motor;
    Ref<Rigidbody> _pinned;
};

} // namespace Engine
