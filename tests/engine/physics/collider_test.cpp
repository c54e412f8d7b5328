/*
 * Checks colliders from the outside: what rays and overlap queries find, where a collider's bounds
 * lie, and how absurd numbers are met. Scenes are loaded as lists of objects, and queries are
 * asked straight after a change, often with no frame in between. Bad values are refused at load
 * time or by the setter, or else logged as errors while the engine runs on. The expected numbers
 * rely on a Slab whose upper face is at y = 0.
 */
#include "physics_fixture.hpp"

#include "engine/physics/physics.hpp"

#include <limits>

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;
using ColliderTest = PhysicsFixture;

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

// The layer must exist, as the result of Find is dereferenced without a check.
LayerMask Ground() {
    LayerMask mask;
    mask.Add(*Global<Layers>().Find("Ground"));
    return mask;
}

TEST_F(ColliderTest, QueriesSeeTheLatestTransformsAndOnlySolidsOnTheirLayers) {
    Load(R"(
- {template: Runner, position: [0, 2]}
- {template: Slab}
- {template: Slab, name: Next, position: [4, -0.25]}
- {name: Zone, layer: Ground, position: [0, 1], BoxCollider: {size: [1, 4], isTrigger: true}}
)");
    Collider& slab = Game.Find<Collider>("Slab");
    // The ray starts at y = 5 and meets the slab at 0 after 5 units. It passes the Runner, which
    // is not on the Ground layer, and the Zone, which is a trigger.
    const std::optional<RayHit> hit = Physics::Raycast({0, 5}, {0, -3}, 6, Ground());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->HitCollider, &slab);
    EXPECT_THAT(hit->Point, IsNear(0, 0, 1e-5));
    EXPECT_THAT(hit->Normal, IsNear(0, 1, 1e-5));
    // The limit is in world units whatever the direction's length: if the -3 scaled it, 4.9 would
    // be ample.
    EXPECT_FALSE(Physics::Raycast({0, 5}, {0, -3}, 4.9F, Ground()));
    EXPECT_FALSE(Physics::Raycast({0, 5}, {0, 0}, 6, Ground()));

    // The circles' centres are only 0.2 apart with a radius of 0.5, yet the answer changes from
    // one slab to its neighbour.
    EXPECT_EQ(Physics::OverlapCircle({1.9F, 0.1F}, 0.5F, Ground()), &slab);
    EXPECT_EQ(Physics::OverlapCircle({2.1F, 0.1F}, 0.5F, Ground()), &Game.Find<Collider>("Next"));
    EXPECT_EQ(Physics::OverlapCircle({0, 2}, 0.5F, Ground()), nullptr);
    Place("Slab").SetPosition(Vec2(0, 2));
    // No frame has run since the move, so the query itself has to take up the new transform.
    EXPECT_EQ(Physics::OverlapCircle({0, 2}, 0.5F, Ground()), &slab);

    slab.SetEnabled(false);
    std::vector<Collider*> found;
    Physics::OverlapPoint({0, 2}, found);
    // Unlike the ray, this query reports triggers and is not limited to a layer. The disabled slab
    // is left out although it lies there.
    EXPECT_THAT(found, testing::ElementsAre(&Game.Find<Collider>("Runner"), &Game.Find<Collider>("Zone")));
}

TEST_F(ColliderTest, FollowTheirTransformAndOutliveTheirBody) {
    Load(R"(
- name: Holder
  rotation: 90
  scale: [-2, 1]
  Rigidbody: {isKinematic: true}
  children: [{name: Box, layer: Ground, position: [1, 0], BoxCollider: {size: [1, 3], offset: [0, 1]}}]
)");
    Collider& box = Game.Find<Collider>("Box");
    // Position and offset add up to (1, 1) in the holder. The scale makes that (-2, 1) and the
    // quarter turn (-1, -2); the size goes from (1, 3) to (2, 3) and then to (3, 2).
    EXPECT_THAT(box.Bounds().Center(), IsNear(-1, -2, 1e-5));
    EXPECT_THAT(box.Bounds().Size(), IsNear(3, 2, 1e-5));
    EXPECT_EQ(box.AttachedBody(), &Body("Holder"));
    Game.Frames();
    Body("Holder").Remove();
    Game.Frames();
    EXPECT_EQ(box.AttachedBody(), nullptr);
    // The box's upper face is at y = -1, so it is still found one unit down after its body has
    // gone.
    EXPECT_NEAR(Physics::Raycast({-1, 0}, {0, -1}, 5, Ground()).value().Distance, 1, 1e-5);
}

TEST_F(ColliderTest, AbsurdAuthoredValuesFailTheLoad) {
    // The polygons that are not convex have all points on one line, a point given twice, and a
    // corner at (2, 1) that dents the lower side.
    const std::pair<const char*, const char*> cases[] = {
        {"BoxCollider: {size: [0, 1]}", "size"},
        {"BoxCollider: {offset: [1e30, 0]}", "offset"},
        {"BoxCollider: {friction: -1}", "friction"},
        {"CircleCollider: {radius: -1}", "radius"},
        {"Rigidbody: {mass: 0}", "mass"},
        {"Rigidbody: {gravityScale: 1e30}", "gravityScale"},
        {"PolygonCollider: {points: [[0, 0], [1, 1]]}", "three to eight"},
        {"PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}", "convex"},
        {"PolygonCollider: {points: [[0, 0], [0, 0], [1, 0], [0, 1]]}", "convex"},
        {"PolygonCollider: {points: [[0, 0], [2, 1], [4, 0], [2, 4]]}", "convex"},
    };
    for (const auto& [component, complaint] : cases) {
        const std::string object = std::string("- {name: Bad, ") + component + "}";
        EXPECT_THAT([&] { Load(object); }, testing::ThrowsMessage<std::exception>(HasSubstr(complaint))) << object;
    }
}

TEST_F(ColliderTest, AbsurdValuesAtRunTimeAreErrorsThatCanBeRecoveredFrom) {
    Load("- {template: Runner}\n- {template: Slab}");
    EXPECT_THROW(Body().SetVelocity({NotANumber, 0}), std::invalid_argument);
    EXPECT_THROW(Body().MovePosition({1e30F, 0}), std::invalid_argument);
    for (const float bad : {NotANumber, 1e30F}) {
        // Unlike the setters above, this call is not expected to throw; the trouble surfaces in
        // the frames that follow.
        Body().SetPosition({bad, 0});
        Place("Slab").SetLocalScale({bad, 1, 1});
        Game.Frames(3);
        // Three frames bring two errors, one for each object and not one for each frame.
        EXPECT_EQ(Game.Log.TakeErrors().size(), 2U);
        Place("Runner").SetLocalPosition({0, 1, 0});
        Place("Slab").SetLocalScale(Vec3(1));
        Game.Frames(30);
        // With sane values back, the runner settles on the slab again, and does so for each of the
        // bad values in turn.
        EXPECT_THAT(Body().Position(), IsNear(0, HalfHeight, 0.01));
    }
}

} // namespace
} // namespace Testing
