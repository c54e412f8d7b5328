#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/layer.hpp"

#include <optional>
#include <vector>

namespace Engine {

class Collider;
class Transform;

struct RayHit {
    Collider* HitCollider = nullptr;
    Vec2 Point;
    /// Out of the surface that was hit.
    Vec2 Normal;
    float Distance = 0;
};

/// Questions to the physical world. They see every transform as it is now, and no collider that is switched off. The
/// colliders that they give are good until the end of the frame.
namespace Physics {

/// Units a second squared.
inline constexpr Vec2 Gravity{0, -9.81F};

/// The first solid collider on `layers` that a ray enters within `distance`. `direction` may have any length.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

/// Of the solid colliders on `layers` that the circle touches, the nearest to its centre; or null.
Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers);

/// Replaces the contents of `found` with every collider that covers `point`, triggers too, oldest first.
void OverlapPoint(Vec2 point, std::vector<Collider*>& found);

/// Puts `transform` at `position`, and the bodies that it carries jump there with it. Any other move through a
/// transform that is made between one frame's steps and the next is covered across the next frame's steps, so that what
/// moves fast at a low frame rate still meets whatever lies on its way.
void Teleport(Transform& transform, Vec3 position);

// The frame loop's steps.

/// The frame is about to take that many steps.
void BeginSteps(int steps);
/// Before each step's `FixedUpdate`: what covers a move made between frames goes its share of the way, so that the
/// updates see it where the step will.
void Travel();
/// Moves the bodies by one step, then delivers the contacts.
void Step();
/// The frame has taken its steps, or time was stopped before it could.
void EndSteps();
/// Has each moving body drawn `fraction` of the way through its last step.
void Interpolate(float fraction);

} // namespace Physics
} // namespace Engine
