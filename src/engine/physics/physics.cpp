/*
 * Answers spatial questions and passes the frame loop's calls on to the world. Each question
 * brings the world up to date, asks its index for the shapes that may reach into an area, then
 * tests their pieces exactly. `Nearest` keeps the best candidate for the ray and the circle, and
 * makes the answer independent of the order in which the index visits shapes.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/physics/sane_values.hpp"
#include "engine/scene/transform.hpp"

#include <algorithm>

namespace Engine::Physics {
namespace {

/// Calls `visit` with each piece, and its shape, of the shapes that are on and may reach into `area`.
template <class Visit>
void ForEachPieceNear(const Rect& area, const Visit& visit) {
    struct Query {
        bool QueryCallback(int proxy) const {
            if (const auto& shape = *static_cast<const PhysicsShape*>(Index.GetUserData(proxy)); shape.IsOn()) {
                for (const Piece& piece : shape.Pieces()) {
                    OnPiece(shape, piece);
                }
            }
            // True tells the broad phase to go on, as a nearer shape may still come.
            return true;
        }

        const b2BroadPhase& Index;
        const Visit& OnPiece;
    };
    PhysicsWorld& world = Global<PhysicsWorld>();
    // Must come before the query, or shapes with changes still waiting would be looked for at
    // their old places.
    world.Sync();
    Query query{world.Index(), visit};
    world.Index().Query(&query, {ToBox2D(area.Min), ToBox2D(area.Max)});
}

/// The nearest shape offered so far. Of two that are as near the older wins, whichever came first.
struct Nearest {
    bool Offer(const PhysicsShape& shape, float distance) {
        // `Distance` starts as the limit, and with no shape yet a tie counts, so something exactly
        // at the limit is taken. Later ties go to the lower serial: at 0.5, serial 3 replaces
        // serial 8.
        const bool isNearer =
            distance < Distance || (distance == Distance && (!Shape || shape.Serial() < Shape->Serial()));
        if (isNearer) {
            *this = {distance, &shape};
        }
        return isNearer;
    }

    float Distance = 0;
    const PhysicsShape* Shape = nullptr;
};

bool IsSolidOn(LayerMask layers, const PhysicsShape& shape) {
    return !shape.IsTrigger() && shape.IsOnLayers(layers);
}

} // namespace

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    const Vec2 ray = Normalized(Sane(direction, "ray's direction")) * Sane(distance, "ray's length", 0);
    const Vec2 end = Sane(origin, "ray's origin") + ray;
    const b2RayCastInput input{ToBox2D(origin), ToBox2D(end), 1};
    std::optional<RayHit> hit;
    Nearest nearest{1};
    ForEachPieceNear({glm::min(origin, end), glm::max(origin, end)},
                     [&](const PhysicsShape& shape, const Piece& piece) {
                         b2RayCastOutput output;
                         if (IsSolidOn(layers, shape) && piece.Outline().RayCast(&output, input, shape.Pose(), 0) &&
                             nearest.Offer(shape, output.fraction)) {
                             // The fraction is of the whole ray: 0.25 of a distance of 8 is a hit
                             // 2 units from the origin.
                             hit = {&shape.Owner(), origin + ray * output.fraction, FromBox2D(output.normal),
                                    distance * output.fraction};
                         }
                     });
    return hit;
}

Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    // A default circle has no radius, so the gap runs from the centre itself, and the limit in
    // `nearest` does the work of the radius.
    const b2CircleShape point;
    const b2Transform pose(ToBox2D(Sane(center, "circle's centre")), b2Rot(0));
    Nearest nearest{Sane(radius, "circle's radius", 0)};
    ForEachPieceNear({center - radius, center + radius}, [&](const PhysicsShape& shape, const Piece& piece) {
        if (IsSolidOn(layers, shape)) {
            nearest.Offer(shape, GapBetween(point, pose, piece.Outline(), shape.Pose()));
        }
    });
    return nearest.Shape ? &nearest.Shape->Owner() : nullptr;
}

void OverlapPoint(Vec2 point, std::vector<Collider*>& found) {
    found.clear();
    ForEachPieceNear({point, point}, [&](const PhysicsShape& shape, const Piece& piece) {
        // The pieces of one shape come in a row, so looking at the last entry is enough to keep a
        // collider from being listed twice.
        const bool isListed = !found.empty() && found.back() == &shape.Owner();
        if (!isListed && piece.Outline().TestPoint(shape.Pose(), ToBox2D(point))) {
            found.push_back(&shape.Owner());
        }
    });
    std::ranges::sort(found, {}, [](const Collider* collider) { return PhysicsShape::Of(*collider).Serial(); });
}

void Teleport(Transform& transform, Vec3 position) {
    PhysicsWorld& world = Global<PhysicsWorld>();
    // The transform has to be moved between the two calls, since a body notes at the move whether
    // it must jump.
    world.BeginJumps();
    transform.SetPosition(position);
    world.EndJumps();
}

void BeginSteps(int steps) {
    Global<PhysicsWorld>().BeginSteps(steps);
}

void Travel() {
    Global<PhysicsWorld>().Travel();
}

void Step() {
    Global<PhysicsWorld>().Step();
}

void EndSteps() {
    Global<PhysicsWorld>().EndSteps();
}

void Interpolate(float fraction) {
    Global<PhysicsWorld>().Interpolate(fraction);
}

} // namespace Engine::Physics
