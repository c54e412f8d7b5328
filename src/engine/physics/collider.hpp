#pragma once

#include "engine/physics/figure.hpp"
#include "engine/scene/game_object.hpp"

#include <memory>
#include <vector>

namespace Engine {

class PhysicsShape;
class Rigidbody;

/// A shape that blocks bodies or, as a trigger, notices the colliders that reach 0.02 units into it.
///
/// It follows its object's transform and layer, and drops out while it is scaled to almost nothing. It belongs to the
/// nearest body on or above its object, and is static when there is none. Its contacts go to the live components of its
/// own object and of its body's. While it is switched off it reports nothing, and its overlaps are compared again when
/// it is back.
///
/// Fields: isTrigger, offset, friction, bounciness.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// From its object's origin, in the object's own space.
    Vec2 Offset() const { return _offset; }
    /// Two colliders grip with the geometric mean of their frictions. Upright walls never grip.
    float Friction() const { return _friction; }
    /// From 0 to 1; the higher of the two colliders' counts.
    float Bounciness() const { return _bounciness; }

    /// The upright rectangle around it in the world, whether it is switched on or not.
    Rect Bounds() const;
    /// Null for a static collider.
    Rigidbody* AttachedBody() const;

    void Describe(Fields& fields) override;

protected:
    Collider();

private:
    friend class PhysicsShape;

    /// Appends its pieces, in its object's space and without the offset.
    virtual void Trace(std::vector<Figure>& figures) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    std::unique_ptr<PhysicsShape> _shape;
    Vec2 _offset{0};
    float _friction = 0.4F;
    float _bounciness = 0;
    bool _isTrigger = false;
};

} // namespace Engine
