/*
 * Draws scenes into a command list, turns the list into a picture and compares single pixels with
 * the expected colours. The fixture sets up a screen and a camera named Eye; the scenes that tests
 * load are added beside it. World points reach the picture through the main camera, so changes to
 * cameras, transforms, sorting, masks and tilemaps all show up as a pixel's colour. Faulty
 * components and vector images are checked by the error they raise instead.
 */
#include "engine/content/node.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/frame_picture.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/graphics/tilemap.hpp"
#include "platform/picture/snapshot.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;

class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        // Ten units of height on 100 pixels make ten pixels to a unit, so the view is 20 units
        // wide and spans -10 to 10 by -5 to 5.
        Global<Screen>().Resize({200, 100});
        Game.Load(R"(objects: [{name: Eye, Camera: {orthographicSize: 5, backgroundColor: "#FFFFFF"}}])");
    }

    // Draws the whole frame anew at each call, so a change made just before is included.
    static std::uint32_t OnScreenAt(Vec2Int pixel) {
        DrawList list;
        DrawFrame(list);
        return Platform::Snapshot(list).At(pixel);
    }

    // Needs a live main camera, since the pointer is dereferenced unchecked. A test without one
    // has to ask by pixel.
    static std::uint32_t At(Vec2 point) { return OnScreenAt(Camera::Main()->WorldToScreenPoint(point)); }

    Testing::TestEngine Game;
};

TEST_F(DrawingTest, TheViewportFramesTheWorldAndLeavesTheRestBlack) {
    // The floor is 100 high and centred at -50, which puts its upper edge at y = 0.
    Game.Load(
        R"(objects: [{name: Floor, position: [0, -50], SpriteRenderer: {solid: true, size: [99, 100], color: "#FF0000"}}])");
    Camera& camera = *Camera::Main();
    camera.GetTransform().SetPosition(Vec2(3, 1));
    camera.SetViewportRect({{0.25F, 0}, {0.75F, 1}});

    // Half the screen is 100 pixels or 10 units wide. Around the camera at (3, 1) that gives x
    // from -2 to 8 and y from -4 to 6.
    EXPECT_EQ(camera.ViewBounds(), (Rect{{-2, -4}, {8, 6}}));
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint({50, 0}), Vec2(-2, -4)), 1e-5F);
    EXPECT_EQ(OnScreenAt({49, 10}), Black);
    // World y = 0 lies 4 units above the view's lower edge, at pixel 40, so row 39 is the last one
    // of floor. Columns 50 and 149 are the first and last inside the viewport.
    EXPECT_EQ(OnScreenAt({50, 39}), Red);
    EXPECT_EQ(OnScreenAt({149, 40}), White);
}

TEST_F(DrawingTest, TheNewestLiveCameraIsTheMainOne) {
    Game.Load("objects: [{name: Second, Camera: {}}]");
    EXPECT_EQ(Camera::Main()->Name(), "Second");
    Game.Find("Second").Destroy();
    Game.Frames();
    EXPECT_EQ(Camera::Main()->Name(), "Eye");
    Game.Find("Eye").SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // With no camera there is no conversion from world to screen, hence the raw pixel in the
    // middle.
    EXPECT_EQ(OnScreenAt({100, 50}), Black);
}

TEST_F(DrawingTest, SortingOrderThenAuthoredOrderDecideEvenAfterHiding) {
    Game.Load(R"(
objects:
  - {name: Top, SpriteRenderer: {solid: true, color: "#FF0000", sortingOrder: 1}}
  - {name: Early, SpriteRenderer: {solid: true, color: "#00FF00"}}
  - {name: Late, SpriteRenderer: {solid: true, color: "#0000FF"}}
)");
    EXPECT_EQ(At({0, 0}), Red);
    Game.Find<SpriteRenderer>("Top").SetEnabled(false);
    Game.Find("Early").SetActive(false);
    Game.Find("Early").SetActive(true);
    // Early was switched off and on again, yet stays beneath Late: with equal sorting orders the
    // authored order counts, not the order of activation.
    EXPECT_EQ(At({0, 0}), Blue);
    Game.Find("Late").Destroy();
    Game.Frames();
    EXPECT_EQ(At({0, 0}), Green);
}

TEST_F(DrawingTest, HalfTurnsMirrorAnObjectWithItsChildren) {
    Game.Load(R"(
objects:
  - name: Body
    children: [{name: Hat, position: [2, 1], SpriteRenderer: {solid: true, offset: [1, 0], color: "#FF0000"}}]
)");
    // The hat's centre is its position plus its offset, (3, 1) before any turn. In the last case
    // the quarter turn about z comes first and gives (-1, 3), and the half turn about y then makes
    // it (1, 3).
    const std::pair<Vec3, Vec2> cases[] = {
        {{0, 180, 0}, {-3, 1}}, {{180, 0, 0}, {3, -1}}, {{180, 180, 0}, {-3, -1}}, {{0, 180, 90}, {1, 3}}};
    for (const auto& [angles, hat] : cases) {
        Game.Find("Body").GetTransform().SetEulerAngles(angles);
        EXPECT_EQ(At(hat), Red);
        EXPECT_EQ(At({3, 1}), White);
        EXPECT_LT(glm::distance(Game.Find<SpriteRenderer>("Hat").Bounds().Center(), hat), 1e-4F);
    }
}

TEST_F(DrawingTest, AMaskOpensTheOverlayOnlyWhileItIsActive) {
    Game.Load(R"(
objects:
  - {name: Dark, SpriteRenderer: {solid: true, size: [30, 20], color: "#000000", mask: Light}}
  - {name: Light, position: [4, 0], SpriteMask: {radius: 2}}
)");
    // (4, 1) is one unit from the mask's centre, inside its radius of 2, while (1, 0) is three
    // units away. The overlay is larger than the view, so all that is not opened is black.
    EXPECT_EQ(At({4, 1}), White);
    EXPECT_EQ(At({1, 0}), Black);
    Game.Find("Light").SetActive(false);
    EXPECT_EQ(At({4, 1}), Black);
}

TEST_F(DrawingTest, ATilemapIsCentredExtendedAndMerged) {
    Game.Load(R"(
objects:
  - name: Terrain
    Tilemap:
      color: "#0000FF"
      cellSize: 1
      extend: 2
      rows: |
        ...#
        #..#
        ##.#
)");
    const Tilemap& terrain = Game.Find<Tilemap>("Terrain");
    // Two extra cells on each side turn 4 by 3 into 8 by 7.
    EXPECT_EQ(terrain.GridSize(), Vec2Int(8, 7));
    // The filled cells merge into three rectangles: the right-hand side over the full height, the
    // single middle row on the left, and the wider lower rows on the left.
    EXPECT_EQ(terrain.Blocks().size(), 3U);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Half a unit from a cell's corner is its centre, because cellSize is 1.
            EXPECT_EQ(At(terrain.CornerOf({x, y}) + 0.5F), terrain.IsFilled({x, y}) ? Blue : White) << x << ", " << y;
        }
    }
    // These two points lie in the added rows below the map, which repeat its lowest row: `##.#` is
    // filled in its second column and open in its third.
    EXPECT_EQ(At({-0.5F, -3}), Blue);
    EXPECT_EQ(At({0.5F, -3}), White);
    EXPECT_EQ(At({-1.5F, 1}), White);
}

TEST_F(DrawingTest, FaultyPicturesAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(Tilemap: {rows: "##\n#"})", "row 2 has 1 cells"},
        {R"(Tilemap: {rows: "#x"})", "row 1, column 2"},
        {"SpriteRenderer: {sprite: Nowhere}", "Nowhere"},
        {"SpriteMask: {}, SpriteRenderer: {sprite: Icon, mask: self}", "only a solid rectangle"},
    };
    for (const auto& [components, message] : cases) {
        EXPECT_THAT([&] { Game.Load("objects: [{name: Bad, " + components + "}]"); },
                    ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    // In turn: no markup at all, no size, a size given only in percent, and markup that breaks
    // off.
    for (const char* svg :
         {"a note", "<svg></svg>", R"(<svg width="50%" height="50%"/>)", R"(<svg viewBox="0 0 9 9"><pa)"}) {
        EXPECT_THROW(Sprite("Bad", svg), std::invalid_argument) << svg;
    }
}

} // namespace
} // namespace Engine
