#include "play/flows/flow_fixture.hpp"

namespace Testing {
namespace {

/// At 60 frames a second each frame has one physics step.
class InputLatencyTest : public FlowFixture {
protected:
    InputLatencyTest() {
        PressPlay();
        Play("until grounded\nwait 0.5");
    }

    /// How far the player gets in that many frames from the key's going down.
    Engine::Vec3 MovementAfter(const std::string& key, int frames) {
        const Engine::Transform& player = Shown("Player").GetTransform();
        const Engine::Vec3 start = player.Position();
        Play("down " + key);
        for (int frame = 0; frame < frames; ++frame) {
            Game().Frame();
        }
        return player.Position() - start;
    }
};

TEST_F(InputLatencyTest, AMoveKeyMovesThePlayerInTheNextStep) {
    EXPECT_GT(MovementAfter("D", 1).x, 0.01F);
}

TEST_F(InputLatencyTest, AJumpLiftsThePlayerWithinTwoSteps) {
    EXPECT_GT(MovementAfter("Space", 2).y, 0.05F);
}

} // namespace
} // namespace Testing
