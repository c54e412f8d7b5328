/*
 * Sends presses, moves and releases into one crowded scene and checks who hears them, and in what
 * order. Buttons report a click by name, while each `PointerSpy` reports the separate phases. The
 * scene stacks two canvases over world objects, so one point on the screen has several candidates.
 */
#include "engine/ui/widget_fixture.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public Testing::WidgetFixture {
protected:
    // `Under`, `Over` and `Hint` share the centre of `Hud`, so their order decides. `Hint` comes
    // last but is only a label, and clicks must pass through it. `Face` has an image and no
    // button, so a click on it has to reach its parent. `Zone` is a larger trigger around `Switch`
    // and must not take its events.
    PointerTest() {
        Load(R"(
objects:
  - {name: Camera, Camera: }
  - {name: Switch, position: [0, 3], BoxCollider: , PointerSpy: }
  - {name: Zone, position: [0, 3], BoxCollider: {size: [3, 3], isTrigger: true}}
  - name: Front
    Canvas: {sortingOrder: 5}
    children:
      - {name: Veil, active: false, Image: {color: "#00000000"}}
      - {name: Wipe, active: false, Modal: }
  - name: Hud
    Canvas:
    children:
      - {name: Left, RectTransform: {anchor: BottomLeft, size: [200, 200]}, Image: , PointerSpy: }
      - {name: Right, RectTransform: {anchor: BottomRight, size: [200, 200]}, Image: , PointerSpy: }
      - {name: Under, RectTransform: {size: [100, 100]}, Button: }
      - {name: Over, RectTransform: {size: [100, 100]}, Button: , children: [{name: Face, Image: }]}
      - {name: Hint, Label: {text: Go}}
)");
    }
};

TEST_F(PointerTest, TheTopmostWidgetTakesThePointer) {
    // `Click` aims at the centre of the named widget, whoever is on top there. This is why the
    // name clicked and the name heard differ.
    EXPECT_THAT(Click("Under"), ElementsAre("Over"));
    Game.Find("Under").SetAsLastSibling();
    EXPECT_THAT(Click("Over"), ElementsAre("Under"));
    Game.Find<Button>("Under").SetInteractable(false);
    // A disabled button still takes the pointer, so the one beneath hears nothing.
    EXPECT_THAT(Click("Over"), IsEmpty());
    Game.Find("Under").Destroy();
    // Gives the destruction a frame to take effect before the next click.
    Game.Frames();
    EXPECT_THAT(Click("Over"), ElementsAre("Over"));
}

TEST_F(PointerTest, WorldObjectsComeAfterWidgets) {
    EXPECT_THAT(Click("Switch"), ElementsAre("enter Switch", "down Switch", "up Switch", "click Switch"));
    // `Veil` is fully transparent and `Wipe` is a modal with no content. Each has to block both
    // the world and the lower canvas.
    for (const char* cover : {"Veil", "Wipe"}) {
        Game.Find(cover).SetActive(true);
        EXPECT_THAT(Click("Switch"), IsEmpty()) << cover;
        EXPECT_THAT(Click("Over"), IsEmpty()) << cover;
        Game.Find(cover).SetActive(false);
    }
}

TEST_F(PointerTest, AReleaseGoesToWhereItsPressBegan) {
    // `Right` hears the release although the pointer is over `Left` by then. Nobody gets a click,
    // as press and release were on different objects.
    EXPECT_THAT(Post({Down(1, "Right"), Move(1, "Left"), Up(1, "Left")}),
                ElementsAre("enter Right", "down Right", "enter Left", "up Right"));
}

TEST_F(PointerTest, EachFingerIsItsOwnPointer) {
    Post({Down(1, "Left")});
    EXPECT_THAT(Post({Down(2, "Right"), Up(2, "Right")}),
                ElementsAre("enter Right", "down Right", "up Right", "click Right"));
    // Finger 1 is still down on `Left` here, and its click must survive what the other pointers
    // do.
    EXPECT_THAT(Click("Over"), ElementsAre("Over"));
    EXPECT_THAT(Post({Up(1, "Left")}), ElementsAre("up Left", "click Left"));
}

TEST_F(PointerTest, APressThatIsCoveredEndsWithoutAClick) {
    Post({Down(1, "Left")});
    Game.Find("Wipe").SetActive(true);
    EXPECT_THAT(Post({Up(1, "Left")}), ElementsAre("up Left"));
}

TEST_F(PointerTest, LosingTheFocusReleasesWithoutAClick) {
    Post({Down(1, "Left"), Down(MousePointer, "Over")});
    // `Over` was pressed as well, but a button is heard only when clicked, so its silence shows
    // that no click came. The late releases after this find no press to end.
    EXPECT_THAT(Post({FocusLostEvent{}}), ElementsAre("up Left"));
    EXPECT_THAT(Post({Up(1, "Left"), Up(MousePointer, "Over")}), IsEmpty());
}

} // namespace
} // namespace Engine
