#pragma once

#include "engine/content/type_table.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// Writes down the contacts of its object, as in "enter Zone".
class ContactProbe final : public Engine::Component {
public:
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    Engine::Vec2 Point;
    Engine::Vec2 Normal;
    std::function<void()> OnEnter;

private:
    void OnTriggerEnter(Engine::Collider& other) override {
        _heard.push_back("enter " + other.Name());
        if (OnEnter) {
            OnEnter();
        }
    }
    void OnTriggerExit(Engine::Collider& other) override { _heard.push_back("exit " + other.Name()); }
    void OnCollisionEnter(const Engine::Collision& collision) override {
        _heard.push_back("hit " + collision.OtherObject.Name());
        Point = collision.Point;
        Normal = collision.Normal;
    }

    std::vector<std::string> _heard;
};

/// Offers the templates Runner, a body like the player's, and Slab, whose top is at y = 0 unless it is moved.
class PhysicsFixture : public testing::Test {
protected:
    /// From the runner's centre to its feet and to its sides.
    static constexpr float HalfHeight = 0.35F;
    static constexpr float HalfWidth = 0.275F;

    PhysicsFixture() {
        Game.Write("Runner", R"(
position: [0, 0.35]
layer: Player
Rigidbody: {gravityScale: 3, freezeRotation: true, isFast: true, neverSleeps: true}
BoxCollider: {size: [0.55, 0.7], friction: 0}
ContactProbe:
)");
        Game.Write("Slab", "{position: [0, -0.25], layer: Ground, BoxCollider: {size: [4, 0.5]}, ContactProbe: {}}");
    }

    Engine::Scene& Load(const std::string& objects) { return Game.Load("objects:\n" + objects); }
    Engine::Rigidbody& Body(std::string_view name = "Runner") const { return Game.Find<Engine::Rigidbody>(name); }
    Engine::Transform& Place(std::string_view name) const { return Game.Find(name).GetTransform(); }
    ContactProbe& Probe(std::string_view name = "Runner") const { return Game.Find<ContactProbe>(name); }

    /// What the object has heard by the end of that many more steps.
    std::vector<std::string> Heard(int steps = 1, std::string_view name = "Runner") {
        Game.Frames(steps);
        return Probe(name).Take();
    }

    /// One step of the runner at that horizontal speed.
    void Drive(float speed) {
        Body().SetVelocity({speed, Body().Velocity().y});
        Game.Frames();
    }

    TestEngine Game{[](Engine::TypeTable& types) { types.Add<ContactProbe>(); }};
};

MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

} // namespace Testing
