#include "engine/physics/collision_tracker.hpp"

#include "engine/physics/contact_delivery.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {
namespace {

/// Colliders have parted once they are this far apart; a surface that shrinks under a body opens smaller gaps.
constexpr float PartingGap = 0.05F;
/// Two cores that share less of the surface at which they meet only graze at their corners.
constexpr float LeastSharedSurface = 0.01F;

/// The least and the greatest position of a fixture along `axis`.
std::pair<float, float> ExtentAlong(b2Vec2 axis, const b2Fixture& fixture) {
    const b2Transform& pose = fixture.GetBody()->GetTransform();
    if (fixture.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
        const float center = b2Dot(axis, b2Mul(pose, circle.m_p));
        return {center - circle.m_radius, center + circle.m_radius};
    }
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    std::pair extent(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const b2Vec2 corner : std::span(polygon.m_vertices, polygon.m_count)) {
        const float position = b2Dot(axis, b2Mul(pose, corner));
        extent = {std::min(extent.first, position), std::max(extent.second, position)};
    }
    return extent;
}

/// A body that slides along one piece has sunk into it a little, and so meets the side of the next one.
bool OnlyGrazes(const b2Contact& contact, b2Vec2 normal) {
    const auto [minA, maxA] = ExtentAlong(normal.Skew(), *contact.GetFixtureA());
    const auto [minB, maxB] = ExtentAlong(normal.Skew(), *contact.GetFixtureB());
    return std::min(maxA - minB, maxB - minA) < LeastSharedSurface;
}

} // namespace

CollisionTracker::CollisionTracker() {
    constexpr std::size_t EnoughForALevel = 128;
    _touches.reserve(EnoughForALevel);
}

void CollisionTracker::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    if (OnlyGrazes(*contact, manifold.normal)) {
        contact->SetEnabled(false);
        return;
    }
    // A piece that drops through a tight gap would otherwise jam like a drawer.
    if (std::abs(manifold.normal.y) < 0.1F) {
        contact->SetFriction(0);
    } else {
        contact->ResetFriction();
    }
    Note(PhysicsShape::Of(*contact->GetFixtureA()), PhysicsShape::Of(*contact->GetFixtureB()),
         FromBox2D(manifold.points[0]), FromBox2D(manifold.normal));
}

void CollisionTracker::Note(PhysicsShape& from, PhysicsShape& into, Vec2 point, Vec2 normal) {
    const Touch pair(from, into);
    normal = pair.First.Get() == &from ? normal : -normal;
    auto touch = std::lower_bound(_touches.begin(), _touches.end(), pair);
    if (touch == _touches.end() || *touch != pair) {
        touch = _touches.insert(touch, pair);
    }
    if (std::exchange(touch->IsPressed, true)) {
        return;
    }
    // Going closely round a corner and landing on another face is a new collision.
    touch->IsNew |= std::exchange(touch->IsLoose, false) && glm::dot(normal, touch->Normal) < 0.5F;
    touch->Point = point;
    touch->Normal = normal;
}

void CollisionTracker::Update() {
    for (Touch& touch : _touches) {
        const bool isPressed = std::exchange(touch.IsPressed, false);
        if (!touch.IsOn()) {
            touch.HasParted = true;
        } else if (touch.TakeChange() && !isPressed) {
            const PhysicsShape& first = *touch.First;
            const PhysicsShape& second = *touch.Second;
            const bool canCollide = !first.IsTrigger() && !second.IsTrigger() && first.CanMeet(second);
            touch.HasParted = !canCollide || !first.IsCloserThan(PartingGap, second);
            touch.IsLoose |= !first.IsCloserThan(b2_linearSlop, second);
        }
    }
    std::erase_if(_touches, [](const Touch& touch) { return touch.HasParted; });
}

void CollisionTracker::Deliver() {
    for (Touch& touch : _touches) {
        if (std::exchange(touch.IsNew, false) && touch.IsOn()) {
            ContactDelivery::CollisionEnter(touch.First->Owner(), touch.Second->Owner(), touch.Point, touch.Normal);
        }
    }
}

} // namespace Engine
