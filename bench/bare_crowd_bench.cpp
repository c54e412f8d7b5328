/*
 * Measures the cost of a crowd built straight on Box2D. The constructor fills one world with
 * floors, balls and hazards, and keeps a list of the hazards, which Step steers before it advances
 * the world. The benchmark builds a new crowd for each run, warms it up before the clock starts,
 * and then times one Step per iteration.
 */
#include "bench/crowd.hpp"

#include <box2d/box2d.h>

#include <utility>
#include <vector>

namespace Bench::Crowd {
namespace {

constexpr float StepLength = 1.0F / 60;

/// The crowd with nothing but its bodies, stepped with the game's settings.
class BareCrowd {
public:
    explicit BareCrowd(int size) {
        for (int index = 0; index < size; ++index) {
            // One floor serves a whole row, so 1000 cells get ten floors, at the indices 0, 100
            // and so on up to 900.
            if (index % RowLength == 0) {
                AddFloor(index);
            }
            IsBall(index) ? AddBall(index) : AddHazard(index);
        }
    }

    void Step() {
        for (Hazard& hazard : _hazards) {
            const Engine::Vec2 position(hazard.Body->GetPosition().x, hazard.Body->GetPosition().y);
            // The solver leaves rounding errors in the position, so arrival needs a tolerance.
            // With an exact comparison a hazard might never turn round.
            if (glm::distance(position, hazard.To) < 1e-3F) {
                std::swap(hazard.From, hazard.To);
            }
            const Engine::Vec2 stride = Engine::MoveTowards(position, hazard.To, hazard.Speed * StepLength) - position;
            // This velocity covers the stride in exactly one step. At speed 2 a stride is 1/30, so
            // the path of 1.5 takes about 45 steps.
            hazard.Body->SetLinearVelocity({stride.x / StepLength, stride.y / StepLength});
        }
        _world.Step(StepLength, 8, 10);
    }

private:
    struct Hazard {
        // Owned by the world, so it is valid only as long as that is.
        b2Body* Body;
        Engine::Vec2 From;
        Engine::Vec2 To;
        float Speed;
    };

    b2Fixture& Add(b2BodyType type, Engine::Vec2 position, const b2Shape& shape) {
        b2BodyDef body;
        body.type = type;
        body.position = {position.x, position.y};
        // Box2D clones the shape, so callers may pass locals and temporaries.
        return *_world.CreateBody(&body)->CreateFixture(&shape, 1);
    }

    static b2CircleShape Circle(float radius) {
        b2CircleShape circle;
        circle.m_radius = radius;
        return circle;
    }

    void AddFloor(int index) {
        b2PolygonShape box;
        box.SetAsBox(FloorSize.x / 2, FloorSize.y / 2);
        Add(b2_staticBody, FloorUnder(index), box);
    }

    void AddBall(int index) {
        b2Fixture& ball = Add(b2_dynamicBody, StartOf(index), Circle(BallRadius));
        ball.SetRestitution(1);
        ball.GetBody()->SetSleepingAllowed(false);
    }

    void AddHazard(int index) {
        b2Fixture& edge = Add(b2_kinematicBody, StartOf(index), Circle(HazardRadius));
        edge.SetSensor(true);
        _hazards.push_back({edge.GetBody(), StartOf(index), StartOf(index) + Journey, SpeedOf(index)});
    }

    b2World _world{{0, -9.81F}};
    std::vector<Hazard> _hazards;
};

void RunBare(benchmark::State& state) {
    BareCrowd crowd(static_cast<int>(state.range()));
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        crowd.Step();
    }
    while (state.KeepRunning()) {
        crowd.Step();
    }
}

BENCHMARK(RunBare)->Name("BareCrowd")->Apply(AddSizes);

} // namespace
} // namespace Bench::Crowd
