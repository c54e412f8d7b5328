/*
 * Runs a small animation state machine inside a test engine and checks what it puts on the screen.
 * The fixture writes a controller record named Moves, and Load then places a Hero that plays it,
 * so Load has to come before a test touches the animator. A typical test sets parameters, lets
 * time pass and reads the sprite back out of the drawn frame. Faulty controllers are merely
 * loaded, to see which error they raise.
 */
#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/graphics/frame_picture.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // The transition to Hit has no `from`, unlike the other three, so it is not tied to one
        // state.
        Game.Write("Moves", R"(!AnimatorController
bools: [IsRunning]
triggers: [Hit]
states:
  Idle: {}
  Run: {duration: 1, loop: true, sprites: [{sprite: DefaultRun1, hold: 3}, DefaultRun2]}
  Hit: {duration: 0.5, sprites: [DefaultDie], poses: [{scale: [1, 0.5]}, {}]}
transitions:
  - {to: Hit, when: {Hit: true}}
  - {from: [Hit], to: Idle, atEnd: true}
  - {from: [Idle], to: Run, when: {IsRunning: true}}
  - {from: [Run], to: Idle, when: {IsRunning: false}}
)");
    }

    // The fields are pasted straight after `controller: Moves`, inside the Animator's braces, so a
    // non-empty argument must begin with a comma.
    Animator& Load(const std::string& fields = "") {
        Game.Load(
            "objects: [{name: Hero, Camera: {}, SpriteRenderer: {sprite: DefaultIdle}, Animator: {controller: Moves" +
            fields + "}}]");
        return Game.Find<Animator>("Hero");
    }

    // Returns the first picture among the frame's commands and skips commands of other kinds. With
    // no picture it throws, which fails the test at that point.
    static Draw::Picture Shown() {
        DrawList list;
        DrawFrame(list);
        for (const Draw::Command& command : list.Commands()) {
            if (const auto* picture = std::get_if<Draw::Picture>(&command)) {
                return *picture;
            }
        }
        throw std::runtime_error("No sprite is shown.");
    }

    std::string SpriteAfter(double seconds) {
        Game.Run(seconds);
        return Shown().Source->Name();
    }

    Testing::TestEngine Game;
};

TEST_F(AnimatorTest, BooleansLeadThroughLoopingClips) {
    Animator& animator = Load();
    animator.SetBool("IsRunning", true);
    // DefaultRun1 holds three of the four shares of the one-second loop. So 0.7 comes before its
    // end at 0.75, 0.9 falls to DefaultRun2, and 1.1 has wrapped round to 0.1.
    EXPECT_EQ(SpriteAfter(0.7), "DefaultRun1");
    EXPECT_EQ(SpriteAfter(0.2), "DefaultRun2");
    EXPECT_EQ(SpriteAfter(0.2), "DefaultRun1");
    animator.SetBool("IsRunning", false);
    EXPECT_EQ(SpriteAfter(0.1), "DefaultIdle");

    animator.SetBool("IsFlying", true);
    animator.SetBool("IsFlying", false);
    // Two calls with the same unknown name leave a single message in the log.
    EXPECT_EQ(Game.Log.Count("no parameter 'IsFlying'"), 1);
}

TEST_F(AnimatorTest, ATriggerIsTakenOnceAndItsPoseMovesOnlyThePicture) {
    Animator& animator = Load();
    const Rect standing = Shown().Placement.Bounds();
    const Rect bounds = Game.Find<SpriteRenderer>("Hero").Bounds();
    animator.SetTrigger("Hit");
    Game.Frames();
    // The first pose halves the height while the lower edge stays where it was. The renderer's own
    // bounds do not follow the pose.
    EXPECT_NEAR(Shown().Placement.Bounds().Min.y, standing.Min.y, 0.01);
    EXPECT_NEAR(Shown().Placement.Bounds().Size().y, standing.Size().y / 2, 0.01);
    EXPECT_EQ(Game.Find<SpriteRenderer>("Hero").Bounds(), bounds);
    EXPECT_EQ(SpriteAfter(0.4), "DefaultDie");
    // 0.4 and 0.2 seconds together outlast the clip's 0.5. A trigger that stayed set would have
    // led back into Hit.
    EXPECT_EQ(SpriteAfter(0.2), "DefaultIdle");
}

TEST_F(AnimatorTest, ATriggerSetWhileInactivePlaysOnUnscaledTime) {
    Animator& animator = Load(", unscaledTime: true");
    // Scaled time stands still from here, so the clip can only end if it runs on unscaled time.
    Time::SetScale(0);
    animator.Object().SetActive(false);
    animator.SetTrigger("Hit");
    animator.Object().SetActive(true);
    EXPECT_EQ(SpriteAfter(0.1), "DefaultDie");
    EXPECT_EQ(SpriteAfter(0.5), "DefaultIdle");
}

TEST_F(AnimatorTest, AnOverrideSwapsSpritesAndClipsAndLeavesItsBaseAlone) {
    Game.Write(
        "Skin",
        "!AnimatorOverrideController {base: Moves, sprites: {Default: Sticky}, states: {Idle: {sprites: [Icon]}}}");
    Animator& animator = Load();
    const Ref<AnimatorController> original = animator.Controller();
    animator.SetController(Global<Content>().FindRecord<AnimatorController>("Skin"));
    EXPECT_EQ(SpriteAfter(0), "Icon");
    animator.SetBool("IsRunning", true);
    // The override replaces the beginning of a sprite's name: Default becomes Sticky, so
    // DefaultRun1 is looked up as StickyRun1.
    EXPECT_EQ(SpriteAfter(0.1), "StickyRun1");
    animator.SetController(original);
    // The parameter is set anew, so the check does not depend on whether values outlive a change
    // of controller.
    animator.SetBool("IsRunning", true);
    EXPECT_EQ(SpriteAfter(0.1), "DefaultRun1");
}

TEST_F(AnimatorTest, FaultyControllersAreRefused) {
    // The last case names itself as its base, which cannot have been read yet while it is being
    // loaded. The one before misspells the prefix, so it matches no sprite.
    const std::pair<std::string, std::string> cases[] = {
        {"!AnimatorController {}", "at least one"},
        {"!AnimatorController {states: {A: {}}, transitions: [{to: B}]}", "no state 'B'"},
        {"!AnimatorController {states: {A: {}}, transitions: [{to: A, when: {Go: true}}]}", "no such parameter"},
        {"!AnimatorOverrideController {base: Moves, sprites: {Default: Nobody}}", "NobodyRun1"},
        {"!AnimatorOverrideController {base: Moves, sprites: {Defualt: Sticky}}", "begins like this"},
        {"!AnimatorOverrideController {base: Bad}", "has not been read"},
    };
    for (const auto& [yaml, message] : cases) {
        Game.Write("Bad", yaml);
        EXPECT_THAT([] { Global<Content>().LoadRecord("Bad"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace Engine
