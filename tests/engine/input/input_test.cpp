/*
 * Feeds keyboard, pointer and focus events to the engine and checks what input actions report. The
 * fixture builds a map with a vector action and a button action and listens to all their phases,
 * writing each call down as a line of text. A test enables the map, passes events to After and
 * compares the lines that one frame produced. The map starts out silent, so the moment of enabling
 * is itself part of some tests.
 */
#include "engine/input/input.hpp"

#include "engine/content/node.hpp"
#include "engine/input/input_action_map.hpp"
#include "support/test_engine.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Description = R"(
name: Actions
maps:
  - name: Player
    actions:
      - {name: Move, vector: {up: W, down: S, left: A, right: D}, initialStateCheck: true}
      - {name: Jump, button: Space}
)";

class InputTest : public testing::Test {
protected:
    InputTest() {
        for (const auto& action : Map.Actions()) {
            const auto note = [this, name = action->Name()](const InputActionContext& context) {
                // The phase's number is used as an index, so these words must stay in the order of
                // the enumeration's values.
                const char* phase = std::array{"started", "performed", "canceled"}[static_cast<int>(context.Phase)];
                _heard.push_back(fmt::format("{} {} {:.1f},{:.1f}", name, phase, context.Value.x, context.Value.y));
            };
            action->Started.Add({&Map, note});
            action->Performed.Add({&Map, note});
            action->Canceled.Add({&Map, note});
        }
    }

    /// What the actions have told since the last call, with these events delivered in one frame.
    std::vector<std::string> After(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& event : events) {
            Game.Post(event);
        }
        Game.Frames();
        // Hands over the lines and leaves the list empty, so no line is reported by two calls.
        return std::exchange(_heard, {});
    }

    Testing::TestEngine Game;
    InputActionSet Actions{Description};
    // Refers into Actions and must therefore be declared after it, as members are initialised in
    // the order of their declaration.
    InputActionMap& Map = Actions.FindMap("Player");

private:
    std::vector<std::string> _heard;
};

TEST_F(InputTest, AVectorGoesThroughItsPhases) {
    Map.Enable();
    EXPECT_THAT(After({KeyEvent{Key::D}}), ElementsAre("Move started 1.0,0.0", "Move performed 1.0,0.0"));
    EXPECT_THAT(After({KeyEvent{Key::D}}), IsEmpty()) << "a repeat";
    // The diagonal is brought back to length one: (1, 1) becomes about (0.7, 0.7).
    EXPECT_THAT(After({KeyEvent{Key::W}}), ElementsAre("Move performed 0.7,0.7"));
    // The two events take effect one after the other. Letting go of W leaves D alone, and pressing
    // A then cancels D out to zero, which ends the action though two keys are down.
    EXPECT_THAT(After({KeyEvent{Key::W, false}, KeyEvent{Key::A}}),
                ElementsAre("Move performed 1.0,0.0", "Move canceled 0.0,0.0"));
    // Without D only A is left, so the value leaves zero and the action starts afresh.
    EXPECT_THAT(After({KeyEvent{Key::D, false}}), ElementsAre("Move started -1.0,0.0", "Move performed -1.0,0.0"));
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreBothDelivered) {
    Map.Enable();
    EXPECT_THAT(After({KeyEvent{Key::Space}, KeyEvent{Key::Space, false}}),
                ElementsAre("Jump started 1.0,0.0", "Jump performed 1.0,0.0", "Jump canceled 0.0,0.0"));
    // The press still counts for its frame although the key is already up again; the next frame
    // forgets it.
    EXPECT_TRUE(Global<Input>().WasKeyPressed(Key::Space));
    After();
    EXPECT_FALSE(Global<Input>().WasKeyPressed(Key::Space));
}

TEST_F(InputTest, OnlyAnInitialStateCheckReportsHeldKeys) {
    EXPECT_THAT(After({KeyEvent{Key::D}, KeyEvent{Key::Space}}), IsEmpty());
    Map.Enable();
    // Both keys were down before the map was enabled, but only Move has initialStateCheck, so Jump
    // stays silent.
    EXPECT_THAT(After(), ElementsAre("Move started 1.0,0.0", "Move performed 1.0,0.0"));
    Map.Disable();
    // Disabling ends the running action with a cancel, and the W that follows is not reported.
    EXPECT_THAT(After({KeyEvent{Key::W}}), ElementsAre("Move canceled 0.0,0.0"));
}

TEST_F(InputTest, KeysAreStillWhileAnyModalIsUp) {
    Game.Load(R"(
objects:
  - {name: Overlay, active: false, Modal: }
  - {name: Popup, active: false, Modal: }
)");
    Map.Enable();
    EXPECT_EQ(After({KeyEvent{Key::D}}).size(), 2U);

    Game.Find("Overlay").SetActive(true);
    Game.Find("Popup").SetActive(true);
    // Both modals are up, so Move ends and the new keys go unheard.
    EXPECT_THAT(After({KeyEvent{Key::Space}, KeyEvent{Key::D, false}, KeyEvent{Key::A}}),
                ElementsAre("Move canceled 0.0,0.0"));
    Game.Find("Overlay").SetActive(false);
    EXPECT_THAT(After(), IsEmpty());
    Game.Find("Popup").Destroy();
    // The last modal is gone. The state of the keys was followed meanwhile, so Move starts with
    // the A that is held; Jump, lacking the initial check, does not.
    EXPECT_THAT(After(), ElementsAre("Move started -1.0,0.0", "Move performed -1.0,0.0"));
}

TEST_F(InputTest, LosingTheFocusReleasesTheKeys) {
    Map.Enable();
    After({KeyEvent{Key::D}, KeyEvent{Key::Space}});
    EXPECT_THAT(After({FocusLostEvent{}}), ElementsAre("Move canceled 0.0,0.0", "Jump canceled 0.0,0.0"));
    // The key already counts as released, so its late release changes nothing.
    EXPECT_THAT(After({KeyEvent{Key::D, false}}), IsEmpty());
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePrimaryTouch) {
    const Input& input = Global<Input>();
    // Finger 7 and the mouse are pressed in the same frame and are kept apart.
    After({PointerEvent{7, PointerPhase::Down, {1, 2}}, PointerEvent{MousePointer, PointerPhase::Down, {3, 4}}});
    EXPECT_EQ(input.PrimaryTouchPress(), Vec2(1, 2));
    EXPECT_EQ(input.MousePress(), Vec2(3, 4));
    After({PointerEvent{8, PointerPhase::Down, {5, 6}}});
    // Finger 8 arrives while 7 is still down, so it is not primary. The mouse press is gone too,
    // since a press is told for one frame.
    EXPECT_FALSE(input.PrimaryTouchPress());
    EXPECT_FALSE(input.MousePress());
}

TEST_F(InputTest, FaultyDescriptionsAndUnknownNamesFail) {
    // The loop variable is a std::string so that the literals around it can be joined with +.
    for (const std::string action : {"{name: X}", "{name: X, button: Escape}", "{name: X, vector: {up: W}}"}) {
        EXPECT_THROW(InputActionSet("{name: A, maps: [{name: M, actions: [" + action + "]}]}"), ContentError) << action;
    }
    EXPECT_THROW(Map.FindAction("Duck"), std::out_of_range);
}

} // namespace
} // namespace Engine
