/*
 * Loads small scenes from YAML and compares the screen edges of widgets with numbers worked out by
 * hand. The first tests cover the canvas scale, the placing of rectangles and the drawing of a
 * label. `ScrollTest` then builds one scrolling grid and moves it by wheel, drag and keyboard
 * selection. Expected edges come in the order left, bottom, right, top, with y growing upwards.
 */
#include "engine/graphics/camera.hpp"
#include "engine/graphics/frame_picture.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/widget_fixture.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LayoutTest = Testing::WidgetFixture;

// The scale is the smaller of width / 1280 and height / 720. For 800 by 360 that is the smaller of
// 0.625 and 0.5, so the canvas measures 1600 by 720: one side matches the reference and the other
// has room to spare. `Half` is inactive, yet its size must follow too.
TEST_F(LayoutTest, TheReferenceSizeAlwaysJustFits) {
    Load("objects: [{name: Canvas, Canvas: , children: [{name: Half, active: false, RectTransform: "
         "{anchorMin: [0, 0.5], anchorMax: [1, 1]}}]}]");
    for (const auto& [screen, size] : std::vector<std::pair<Vec2Int, Vec2>>{
             {{2560, 1440}, {1280, 720}}, {{800, 360}, {1600, 720}}, {{640, 480}, {1280, 960}}}) {
        Global<Screen>().Resize(screen);
        EXPECT_EQ(Game.Find<Canvas>("Canvas").Size(), size);
        EXPECT_EQ(Game.Find<RectTransform>("Half").Size(), size * Vec2(1, 0.5F));
    }
}

TEST_F(LayoutTest, AnchorsPivotsAndTransformsPlaceARectangle) {
    Load(R"(
objects:
  - {name: Camera, Camera: }
  - name: Canvas
    Canvas: {inViewport: true}
    children:
      - {name: Corner, RectTransform: {anchor: TopRight, position: [-20, -10], size: [100, 50]}}
      - {name: Banner, RectTransform: {anchor: StretchBottom, size: [0, 80], margin: [40, 0]}}
      - {name: Turned, rotation: 90, RectTransform: {anchor: BottomLeft, position: [300, 0], size: [100, 20]}}
      - name: Popup
        scale: [0.5, 0.5]
        RectTransform: {size: [400, 200]}
        Slider: {fill: Fill}
        children: [{name: Fill, RectTransform: }]
)");
    Game.Find<Slider>("Popup").SetValue(0.25F);
    // On a canvas of 1280 by 720, the top right corner of `Corner` lies at (1280 - 20, 720 - 10),
    // and its size extends left and down from there.
    EXPECT_THAT(EdgesOf("Corner"), ElementsAre(1160, 660, 1260, 710));
    EXPECT_THAT(EdgesOf("Banner"), ElementsAre(40, 0, 1240, 80));
    // Turned a quarter about its bottom left corner at (300, 0), the 100 by 20 rectangle reaches
    // 20 to the left and 100 up.
    EXPECT_THAT(EdgesOf("Turned"), ElementsAre(280, 0, 300, 100));
    // Half scale makes `Popup` 200 by 100 around the centre (640, 360), so it starts at 540. A
    // quarter of its width is 50.
    EXPECT_THAT(EdgesOf("Fill"), ElementsAre(540, 310, 590, 410));

    // The viewport now spans 640 by 360 pixels from (320, 180), which halves the canvas scale. The
    // right edge of `Corner` becomes 320 + 1260 / 2 = 950.
    Game.Find<Camera>("Camera").SetViewportRect({{0.25F, 0.25F}, {0.75F, 0.75F}});
    EXPECT_THAT(EdgesOf("Corner"), ElementsAre(900, 510, 950, 535));
}

TEST_F(LayoutTest, ALabelFollowsItsTextAndItsGroup) {
    Load("objects: [{name: Text, Canvas: , CanvasGroup: , Label: {text: old, color: '#0000FF'}}]");
    DrawList list;
    // Draws the old text first, so that the second frame has to pick up changes to a label already
    // shown.
    DrawFrame(list);
    Game.Find<Label>("Text").SetText("a <color=#FF0000><u>b</u></color>");
    Game.Find<CanvasGroup>("Text").SetAlpha(0.5F);
    DrawFrame(list);

    // The underline is a quad of its own after the letters, in the ink of its run. The group's
    // alpha reaches both inks, the label's blue and the tag's red.
    const auto drawn = list.Commands().last(3);
    EXPECT_EQ(std::get<Draw::Text>(drawn[0]).Letters, "a ");
    EXPECT_EQ(std::get<Draw::Text>(drawn[0]).Tint, (Color{0, 0, 1, 0.5F}));
    EXPECT_EQ(std::get<Draw::Text>(drawn[1]).Letters, "b");
    EXPECT_EQ(std::get<Draw::Quad>(drawn[2]).Tint, (Color{1, 0, 0, 0.5F}));
}

/// Two columns of five rows, each 100 high, in a view that is 200 high.
class ScrollTest : public Testing::WidgetFixture {
protected:
    // Nine items leave the last row half full. The comma after the last one is valid in a YAML
    // flow list.
    ScrollTest() {
        std::string items;
        for (int i = 0; i < 9; ++i) {
            items += "{name: Item" + std::to_string(i) + ", RectTransform: , Button: }, ";
        }
        Load(R"(
objects:
  - name: List
    Canvas:
    RectTransform: {size: [250, 200]}
    ScrollView: {content: Items}
    children:
      - name: Items
        RectTransform: {anchor: StretchTop}
        GridLayout: {cellSize: [100, 100], fitHeight: true}
        children: [)" +
             items + "]");
    }

    float Offset() const { return Game.Find<ScrollView>("List").Offset(); }
};

TEST_F(ScrollTest, TheGridClosesUpAndTheViewClips) {
    // The view spans 515 to 765 and 260 to 460 on the screen. Two columns take 200 of its 250
    // width and are centred, so the second begins at 640.
    EXPECT_THAT(EdgesOf("Item3"), ElementsAre(640, 260, 740, 360));
    // `Item4` is in the third row, wholly below the view, and clipping has to keep clicks from it.
    // Once `Item0` is inactive, it moves up into the fourth cell, which is visible.
    EXPECT_THAT(Click("Item4"), IsEmpty());
    Game.Find("Item0").SetActive(false);
    EXPECT_THAT(Click("Item4"), ElementsAre("Item4"));
}

TEST_F(ScrollTest, TheWheelScrollsToBothEndsAndNoFurther) {
    Post({WheelEvent{CenterOf("List"), -100}});
    // Five rows of 100 in a view of 200 leave 300 to scroll, however far the wheel turns.
    EXPECT_EQ(Offset(), 300);
    EXPECT_THAT(Click("Item8"), ElementsAre("Item8"));
    Post({WheelEvent{CenterOf("List"), 100}});
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollTest, ADragScrollsInsteadOfClickingButATremorDoesNot) {
    // Moving by 3 still counts as a click and by 60 as a drag. The final offset of exactly 60
    // shows that the tremor added nothing.
    for (const float distance : {3.0F, 60.0F}) {
        const Vec2 end = CenterOf("Item2") + Vec2(0, distance);
        const Lines heard =
            Post({Down(1, "Item2"), PointerEvent{1, PointerPhase::Move, end}, PointerEvent{1, PointerPhase::Up, end}});
        EXPECT_EQ(heard.size(), distance < 10 ? 1U : 0U);
    }
    EXPECT_EQ(Offset(), 60);
}

TEST_F(ScrollTest, TheSelectionStaysInView) {
    // Tab picks `Item0`, four steps down reach `Item8` by way of 2, 4 and 6, and three steps up
    // return to `Item2`. The bounds 260 and 460 are the bottom and top of the view.
    for (const Key key : {Key::Tab, Key::Down, Key::Down, Key::Down, Key::Down, Key::Up, Key::Up, Key::Up}) {
        Tap(key);
        EXPECT_GE(EdgesOf(Selected())[1], 260);
        EXPECT_LE(EdgesOf(Selected())[3], 460);
    }
    EXPECT_EQ(Selected(), "Item2");
}

} // namespace
} // namespace Engine
