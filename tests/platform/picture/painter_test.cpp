/*
 * Fills a list of draw commands, paints it into a 200 by 200 snapshot and counts the pixels that
 * have, or lack, an expected colour. Unpainted pixels are black and y grows upwards, which the
 * expected areas depend on. The last two tests feed the raster cache by itself, frame by frame,
 * and watch how many rasters it makes and how much memory they take.
 */
#include "engine/core/globals.hpp"
#include "platform/picture/font.hpp"
#include "platform/picture/raster_cache.hpp"
#include "platform/picture/snapshot.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Platform {
namespace {

using namespace Engine;

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Blue = 0x0000FF;

Sprite Square(std::string_view shapes) {
    return {"Square", fmt::format(R"(<svg width="100" height="100">{}</svg>)", shapes)};
}

class PainterTest : public testing::Test {
protected:
    PainterTest() {
        ProvideFont();
        List.Reset({200, 200});
    }

    /// How many pixels of the area `holds` for.
    static int Count(const Snapshot& picture, const Rect& area, auto holds) {
        // The Max edges are exclusive. Fractions are allowed: a Min is cut down to its whole
        // pixel, and a Max of 42.5 still takes in pixel 42. The area must lie within the picture.
        int count = 0;
        for (int y = area.Min.y; y < area.Max.y; ++y) {
            for (int x = area.Min.x; x < area.Max.x; ++x) {
                count += holds(picture.At({x, y}));
            }
        }
        return count;
    }

    static bool IsNotWhite(std::uint32_t pixel) { return pixel != White; }

    Globals Run;
    DrawList List;
    const Rect Whole{{0, 0}, {200, 200}};
    const Sprite Disc = Square(R"(<circle cx="50" cy="50" r="45" fill="#fff"/>)");
    const Sprite Block = Square(R"(<rect width="100" height="100" fill="#fff"/>)");
};

TEST_F(PainterTest, FlushPiecesShowNoSeamAtAnyScaleOrAngle) {
    for (int step = 0; step < 60; ++step) {
        const float angle = step % 3 == 0 ? 7.0F * step : 0;
        const Affine view = Affine::Translation(Vec2(100 + step / 8.0F)) * Affine::Rotation(angle) *
                            Affine::Scaling(Vec2(40 + step * 0.25F));
        List.Reset({200, 200});
        // The three pieces meet at x = 0.3 and y = 0 and together fill the square from -2 to 2. At
        // the smallest scale, 40, that reaches 80 pixels from its centre, enough to cover the
        // checked 70 by 70 area at any angle.
        List.Add(Draw::Quad{view * Affine::Onto({{-2, -2}, {0.3F, 0}})});
        List.Add(Draw::Quad{view * Affine::Translation({1.15F, -1}) * Affine::Onto(Rect::Around({0, 0}, {1.7F, 2}))});
        List.Add(Draw::Tiles{&Block, view * Affine::Onto({{-2, 0}, {2, 2}}), Colors::White, {6.5F, 3.3F}});
        EXPECT_EQ(Count(Snapshot(List), Rect::Around({100, 100}, {70, 70}), IsNotWhite), 0) << "step " << step;
    }
}

TEST_F(PainterTest, ThinLinesNeitherVanishNorVary) {
    for (int line = 0; line < 10; ++line) {
        List.Add(Draw::Quad{Affine::Onto(Rect::Around({100, 10 + 17.1F * line}, {200, 0.6F}))});
    }
    EXPECT_EQ(Count(Snapshot(List), Whole, [](auto pixel) { return pixel == White; }), 10 * 200);
}

TEST_F(PainterTest, TurnedThingsHaveSmoothEdgesAndNoDarkFringe) {
    const Affine turned = Affine::Translation({100, 20}) * Affine::Rotation(33) * Affine::Scaling({90, 70});
    List.Add(Draw::Quad{turned});
    EXPECT_GT(Count(Snapshot(List), Whole, [](auto pixel) { return pixel != White && pixel != Black; }), 200);

    List.Add(Draw::Quad{Affine::Onto(Whole)});
    List.Add(Draw::Picture{&Disc, turned});
    List.Add(Draw::Text{"Ink", turned});
    // White edges over white must stay white; the last few levels are left for rounding.
    EXPECT_EQ(Count(Snapshot(List), Whole, [](auto pixel) { return (pixel & 0xFF) < 0xFC; }), 0);
}

TEST_F(PainterTest, SpritesStretchMirrorAndTakeTheirTint) {
    const Sprite flag("Flag", R"(<svg viewBox="0 0 20 10"><rect width="10" height="5" fill="#f0f"/></svg>)");
    // The magenta rectangle is the upper left quarter. Tinted red, it lands at x 0 to 20 and y 100
    // to 200. The second picture runs backwards on both axes, so its quarter moves to the lower
    // right.
    List.Add(Draw::Picture{&flag, Affine::Onto({{0, 0}, {40, 200}}), {1, 0, 0}});
    List.Add(Draw::Picture{&flag, Affine::Onto({{200, 200}, {100, 0}}), {0, 0, 1}});
    const Snapshot picture(List);
    EXPECT_EQ(Count(picture, {{0, 100}, {20, 200}}, [](auto pixel) { return pixel == Red; }), 20 * 100);
    EXPECT_EQ(Count(picture, {{150, 0}, {200, 100}}, [](auto pixel) { return pixel == Blue; }), 50 * 100);
    EXPECT_EQ(Count(picture, Whole, [](auto pixel) { return pixel != Black; }), 70 * 100);
}

TEST_F(PainterTest, NineSlicesKeepTheirBorderAndObeyTheClip) {
    const Sprite frame = Square(R"(<rect width="100" height="100" fill="#f00"/>
                                   <rect x="20" y="20" width="60" height="60" fill="#00f"/>)");
    List.PushClip({{0, 0}, {150, 200}});
    List.Add(Draw::NineSlice{&frame, Affine::Onto({{0, 0}, {200, 70}}), Colors::White, {20, 20}, 0.5F});
    List.PopClip();
    const Snapshot picture(List);
    // Borders of 20 at scale 0.5 are 10 wide, so the blue spans x 10 to 190 and y 10 to 60; the
    // clip at 150 leaves 140 by 50.
    EXPECT_EQ(Count(picture, Whole, [](auto pixel) { return pixel == Blue; }), 140 * 50);
    EXPECT_EQ(Count(picture, Whole, [](auto pixel) { return pixel == Red; }), 150 * 70 - 140 * 50);
}

TEST_F(PainterTest, ASpotlightLeavesASoftHole) {
    List.Add(Draw::Quad{Affine::Onto(Whole)});
    List.Add(Draw::Spotlight{{{0, 0}, {190, 200}}, Colors::Black, {160, 100}, 20, 60});
    const Snapshot picture(List);
    EXPECT_EQ(picture.At({170, 100}), White);
    // 40 pixels from the centre is halfway between the radii 20 and 60, hence about half of 255.
    EXPECT_NEAR(picture.At({120, 100}) & 0xFF, 128, 16);
    EXPECT_EQ(Count(picture, {{0, 0}, {190, 42}}, [](auto pixel) { return pixel > 0x030303; }), 0);
    EXPECT_EQ(Count(picture, {{190, 0}, {200, 200}}, IsNotWhite), 0);
}

TEST_F(PainterTest, TextStandsWhereTheMetricsSay) {
    constexpr float Em = 31.4F;
    const FontMetrics& font = Global<FontMetrics>();
    List.Add(Draw::Text{"HELL HILL", Affine::Translation({10, 50}) * Affine::Scaling(Vec2(Em))});
    const Snapshot picture(List);
    const auto isInk = [](auto pixel) { return (pixel & 0xFF) > 0x80; };
    const Rect box{{10, 50}, Vec2(10, 50) + Vec2(font.Width("HELL HILL"), font.CapHeight()) * Em + 1.0F};
    EXPECT_EQ(Count(picture, box, isInk), Count(picture, Whole, isInk));
    // The foot of the last L lies on the baseline, so ink here shows that the measured width is
    // not too large.
    EXPECT_GT(Count(picture, {{box.Max.x - 5, 50}, {box.Max.x, 51}}, isInk), 0);
}

TEST_F(PainterTest, TheCacheRidesOutAScaleTweenAndThenSharpens) {
    RasterCache cache(3);
    for (int size = 100; size <= 200; ++size) {
        cache.BeginFrame({1280, 720});
        cache.OfSprite(Disc, Vec2Int(size));
    }
    EXPECT_LE(cache.RastersMade(), 5U);
    bool isExact = false;
    for (int frame = 0; frame < 3; ++frame) {
        cache.BeginFrame({1280, 720});
        isExact = cache.OfSprite(Disc, Vec2Int(200)).IsExact;
    }
    EXPECT_TRUE(isExact);
}

TEST_F(PainterTest, TheCacheIsBoundedAndForgetsSpritesThatAreGone) {
    RasterCache cache(0);
    {
        const Sprite blank = Square("");
        // At four bytes a pixel one raster is about 2.6 million bytes and twelve are over 30
        // million, so the limit holds only if old ones are dropped.
        for (int size = 800; size < 812; ++size) {
            cache.BeginFrame({1280, 720});
            cache.OfSprite(blank, Vec2Int(size));
            EXPECT_LT(cache.Bytes(), 15'000'000U);
        }
    }
    cache.BeginFrame({1280, 720});
    EXPECT_EQ(cache.Bytes(), 0U);
}

} // namespace
} // namespace Platform
