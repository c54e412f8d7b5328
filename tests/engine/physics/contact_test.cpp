/*
 * Checks which contact messages reach the objects involved, how often and in what order. Probes on
 * the objects note each enter, exit and hit; a test changes something, lets frames pass through
 * Heard and compares the notes, which are used up by reading them. Much of the work lies in
 * silence: a change of body type, a tween or a pause must not repeat what was already told.
 */
#include "physics_fixture.hpp"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class ContactTest : public PhysicsFixture {
protected:
    /// A weightless runner that has entered a static zone.
    void StartInZone() {
        // Gravity is off so that the runner stays in the zone until a test moves it.
        Load(R"(
- {template: Runner, Rigidbody: {gravityScale: 0}}
- {name: Zone, BoxCollider: {size: [3, 3], isTrigger: true}, ContactProbe: {}}
)");
        EXPECT_THAT(Heard(), ElementsAre("enter Zone"));
        EXPECT_THAT(Probe("Zone").Take(), ElementsAre("enter Runner"));
    }
};

TEST_F(ContactTest, OverlapsDoNotDependOnBodyTypes) {
    StartInZone();
    // Ends on kinematic, and the moves below are then made by a kinematic body.
    for (const bool isKinematic : {true, false, true}) {
        Body().SetKinematic(isKinematic);
        EXPECT_THAT(Heard(2), IsEmpty());
    }
    // The zone reaches 1.5 units from its centre, so x = 5 is outside and x = 1 inside again.
    Body().MovePosition({5, 0});
    EXPECT_THAT(Heard(), ElementsAre("exit Zone"));
    Body().MovePosition({1, 0});
    EXPECT_THAT(Heard(), ElementsAre("enter Zone"));
    Game.Find("Zone").AddComponent<Rigidbody>().SetKinematic(true);
    EXPECT_THAT(Heard(2), IsEmpty());
}

TEST_F(ContactTest, WhatIsSwitchedOffIsSilentAndComparedAgainWhenBack) {
    StartInZone();
    const std::function<void(bool)> switches[] = {
        [&](bool isOn) { Game.Find<Collider>("Runner").SetEnabled(isOn); },
        [&](bool isOn) { Body().SetSimulated(isOn); },
        [&](bool isOn) { Game.Find("Runner").SetActive(isOn); },
    };
    for (const auto& turn : switches) {
        // Moves the runner while it is switched off and returns what the zone hears once it is
        // back. The zone is asked because the runner itself may be inactive.
        const auto travelTo = [&](float x) {
            turn(false);
            Body().SetPosition({x, 0});
            EXPECT_THAT(Heard(2, "Zone"), IsEmpty());
            turn(true);
            return Heard(2, "Zone");
        };
        // Each round starts and ends inside the zone, so the next switch finds the same situation.
        // Going from inside to inside tells nothing, even though the overlap was interrupted.
        EXPECT_THAT(travelTo(1), IsEmpty());
        EXPECT_THAT(travelTo(9), ElementsAre("exit Runner"));
        EXPECT_THAT(travelTo(0), ElementsAre("enter Runner"));
    }
    Game.Find("Runner").Destroy();
    // Destroying the runner inside the zone raises no exit.
    EXPECT_THAT(Heard(3, "Zone"), IsEmpty());
}

TEST_F(ContactTest, ComeInAuthoredOrderAndStopOnceAHookSwitchesTheColliderOff) {
    Load(R"(
- {template: Runner, Rigidbody: {gravityScale: 0}}
- {name: A, position: [0.2, 0], CircleCollider: {isTrigger: true}}
- {name: B, position: [-0.2, 0], BoxCollider: {isTrigger: true}, ContactProbe: {}}
- {name: C, PolygonCollider: {points: [[-1, 0], [0, 1], [1, 0]], isTrigger: true}}
)");
    // The hook acts in the middle of delivery: it takes the runner's body out of the simulation,
    // switches its own probe off and then throws.
    Probe("B").OnEnter = [&] {
        Body().SetSimulated(false);
        Probe("B").SetEnabled(false);
        throw std::runtime_error("from a hook");
    };
    // C overlaps as well, but its message is held back because the body was switched off at B.
    EXPECT_THAT(Heard(2), ElementsAre("enter A", "enter B"));
    // The exception is logged once and does not break out of the frame.
    EXPECT_EQ(Game.Log.TakeErrors().size(), 1U);
    Body().SetSimulated(true);
    // Only the contact not yet told arrives; A and B are still known from before.
    EXPECT_THAT(Heard(), ElementsAre("enter C"));
}

TEST_F(ContactTest, ATweenedTriggerHoldsItsOverlapUntilItIsScaledThroughZero) {
    StartInZone();
    for (int i = 0; i < 60; ++i) {
        Place("Zone").Rotate(7);
        Place("Zone").SetPosition(Vec2(std::sin(i) / 2, 0));
        // The scale stays between 0.75 and 1.25 and the shift within half a unit, so the zone's
        // middle never leaves the runner.
        Place("Zone").SetLocalScale(Vec3(1 + std::cos(i) / 4));
        ASSERT_THAT(Heard(), IsEmpty());
    }
    Place("Zone").SetPosition(Vec2(0, 0.3F));
    // The width goes from full through zero to mirrored in steps of a tenth. At zero there is
    // nothing to overlap, hence one exit, and the first negative scale brings one enter.
    for (int i = 10; i >= -10; --i) {
        Place("Zone").SetLocalScale({i / 10.0F, 1, 1});
        Game.Frames();
    }
    EXPECT_THAT(Probe().Take(), ElementsAre("exit Zone", "enter Zone"));
}

TEST_F(ContactTest, ATriggerFlushUnderTheFloorWaitsUntilItRises) {
    Load(R"(
- {template: Runner, position: [0, 4]}
- {template: Slab}
- {name: Nib, position: [0, -0.5], BoxCollider: {isTrigger: true}}
)");
    // The Nib's upper face is at -0.5 + 0.5 = 0, level with the floor, and touching is not
    // overlapping. Raising it by 0.05 makes it reach the runner.
    EXPECT_THAT(Heard(60), ElementsAre("hit Slab"));
    Place("Nib").SetPosition(Vec2(0, -0.45F));
    EXPECT_THAT(Heard(), ElementsAre("enter Nib"));
}

TEST_F(ContactTest, ACollisionReachesBothSidesAndTheBodyAboveAChildCollider) {
    Load(R"(
- {template: Runner, position: [1, 1]}
- {name: Pad, Rigidbody: {isKinematic: true}, ContactProbe: {}, children: [{template: Slab}]}
)");
    // The collider belongs to Slab, but the runner is told of Pad, whose body carries it.
    EXPECT_THAT(Heard(40), ElementsAre("hit Pad"));
    EXPECT_THAT(Probe().Normal, IsNear(0, 1, 1e-4));
    EXPECT_THAT(Probe().Point, IsNear(1, 0, HalfWidth + 0.02));
    for (const char* name : {"Pad", "Slab"}) {
        EXPECT_THAT(Probe(name).Take(), ElementsAre("hit Runner"));
        // The normal points towards the one who is told, so it is reversed for the two below.
        EXPECT_THAT(Probe(name).Normal, IsNear(0, -1, 1e-4));
    }
    // The jump parts the two, and landing therefore counts as a new hit.
    Body().AddForce({0, 6}, ForceMode::Impulse);
    EXPECT_THAT(Heard(40), ElementsAre("hit Pad"));
}

TEST_F(ContactTest, ATweenedScaleDoesNotRaiseTheCollisionAgain) {
    Load("- {template: Runner}\n- {template: Slab}");
    EXPECT_THAT(Heard(5), ElementsAre("hit Slab"));
    for (int i = 0; i < 180; ++i) {
        // The scale swings between 0.5 and 1.5, so the surface rises and sinks under the runner,
        // which has to ride on it without a second hit.
        Place("Slab").SetLocalScale(Vec3(1 + std::sin(i / 8.0F) / 2));
        ASSERT_THAT(Heard(), IsEmpty()) << i;
        ASSERT_NEAR(Body().Position().y - HalfHeight, Game.Find<Collider>("Slab").Bounds().Max.y, 0.04);
    }
}

TEST_F(ContactTest, ALayerChangeTakesEffect) {
    Load(R"(
- {template: Runner}
- {template: Slab, layer: Default}
- {name: Zone, BoxCollider: {isTrigger: true}}
)");
    EXPECT_THAT(Heard(5), testing::UnorderedElementsAre("hit Slab", "enter Zone"));
    Game.Find("Runner").SetLayer(*Global<Layers>().Find("Fragment"));
    EXPECT_THAT(Heard(), ElementsAre("exit Zone"));
    Game.Frames(30);
    // The new layer does not collide with the slab's, so the runner drops through the floor.
    EXPECT_LT(Body().Position().y, -2);
}

} // namespace
} // namespace Testing
