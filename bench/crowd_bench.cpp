/*
 * Measures whole frames of the crowd inside the game. SceneOf writes the crowd as YAML, RunInGame
 * saves it with a scene record in a temporary folder, and DrawnGame launches with that folder as
 * added content. The warm-up frames run before the clock starts, and each iteration is then one
 * Frame.
 */
#include "bench/crowd.hpp"
#include "bench/drawn_game.hpp"

#include <fstream>

namespace Bench::Crowd {
namespace {

std::string Written(Engine::Vec2 vector) {
    return fmt::format("[{}, {}]", vector.x, vector.y);
}

std::string Ball(int index) {
    return fmt::format(R"(
  - name: Ball
    position: {}
    SpriteRenderer: {{sprite: Wheel}}
    Rigidbody: {{neverSleeps: true}}
    CircleCollider: {{radius: {}, bounciness: 1}})",
                       Written(StartOf(index)), BallRadius);
}

// The name has to match the key that SceneOf writes for this index under the level's paths.
std::string Hazard(int index) {
    return fmt::format(R"(
  - template: Actor
    name: Hazard{}
    position: {}
    atStart: true
    does: [!Move {{speed: {}, loopType: PingPong}}]
    SpriteRenderer: {{sprite: Wheel}}
    CircleCollider: {{radius: {}, isTrigger: true}}
    Hazard:)",
                       index, Written(StartOf(index)), SpeedOf(index), HazardRadius);
}

std::string Floor(int index) {
    // Doubled braces stand for single ones. After the size placeholder, four closing braces give
    // two: the end of the collider and the end of the object.
    return fmt::format("\n  - {{name: Floor, position: {}, layer: Ground, BoxCollider: {{size: {}}}}}",
                       Written(FloorUnder(index)), Written(FloorSize));
}

std::string SceneOf(int size) {
    std::string paths;
    // A level must have a player, who stands aside.
    std::string objects = "\n  - {template: Player, position: [-6, 0.85]}\n  - {template: Block, position: [-6, 0]}";
    for (int index = 0; index < size; ++index) {
        if (index % RowLength == 0) {
            objects += Floor(index);
        }
        objects += IsBall(index) ? Ball(index) : Hazard(index);
        if (!IsBall(index)) {
            // The far end comes first, as the hazard already stands at its start. Hazard3 starts
            // at [6, 0] and gets the path [[7.5, 0], [6, 0]].
            paths += fmt::format("\n        Hazard{}: [{}, {}]", index, Written(StartOf(index) + Journey),
                                 Written(StartOf(index)));
        }
    }
    return fmt::format("objects:\n  - template: Level\n    PathProvider:\n      paths:{}{}\n", paths, objects);
}

/// An iteration is a whole frame.
void RunInGame(benchmark::State& state) {
    // Declared before the game, so the folder is removed only after the game is gone.
    const Engine::TemporaryFolder content;
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the game launches.
    std::ofstream(content.Path() + "/Crowd.yaml") << SceneOf(static_cast<int>(state.range()));
    std::ofstream(content.Path() + "/Crowd_Data.yaml") << "!SceneDataSO {sceneReference: Crowd}";
    DrawnGame game("Crowd_Data", content.Path());
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        game.Frame();
    }
    while (state.KeepRunning()) {
        game.Frame();
    }
}

BENCHMARK(RunInGame)->Name("Crowd")->Apply(AddSizes);

} // namespace
} // namespace Bench::Crowd
