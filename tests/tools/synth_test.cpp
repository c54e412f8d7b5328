/*
 * Checks the path from recipe text to samples: ParseRecipe turns text into timed notes, and Render
 * turns those into 16-bit samples. Parser tests look at the notes or at the file and line in a
 * RecipeError. Render tests measure pitch by counting zero crossings and loudness by the highest
 * sample, so they do not depend on exact waveforms, except where two renderings of one loop are
 * compared.
 */
#include "synth/recipe.hpp"
#include "synth/render.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Synth {
namespace {

std::vector<std::int16_t> RenderText(const std::string& text) {
    return Render(ParseRecipe(text, "Test.sound"));
}

// A plain tone rises through zero once in a cycle, so over one second the count is its frequency
// in hertz. A start at exactly zero is not counted, which is one reason for the tolerance in the
// checks.
int RisesThroughZero(const std::vector<std::int16_t>& samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    }
    return rises;
}

TEST(Recipe, NotesFollowOneAnotherAcrossLines) {
    // At tempo 60 a beat lasts one second. The rest has no length of its own and takes over the
    // 0.5 before it, so the chord starts at 1. The note on the second line likewise takes over the
    // chord's length of 1 and starts at 2.
    const Recipe recipe = ParseRecipe("tempo 60\nbar 2\nvoice v # a comment\n"
                                      "notes v A4:0.5 - C#5+Db3:1 |\nnotes v 100\n",
                                      "Test.sound");
    const auto note = [](double start, double length, double pitch) {
        // A note has a pitch at its start and one at its end; without a glide they are equal.
        const auto near = testing::DoubleNear(pitch, 0.01);
        return testing::FieldsAre(0, start, length, near, near);
    };
    EXPECT_THAT(recipe.Notes,
                testing::ElementsAre(note(0, 0.5, 440), note(1, 1, 554.37), note(1, 1, 138.59), note(2, 1, 100)));
}

TEST(Recipe, FaultsNameTheFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"wobble 3", "2: unknown command 'wobble'"},
        {"peak 1.5", "2: expected a number from 0.01 to 0.99, not '1.5'"},
        {"peak nan", "2: expected a number"},
        {"tempo 90bpm", "2: expected a number"},
        {"rate", "2: 'rate' takes one number"},
        {"voice v", "2: there is already a voice 'v'"},
        {"voice w colour=1", "2: a voice has no setting 'colour'"},
        {"voice w gain", "2: expected SETTING=VALUE"},
        {"tone w 0 1 A4", "2: unknown voice 'w'"},
        {"tone v 0 1", "2: expected: tone"},
        {"notes v H4", "2: 'H4' is not a pitch"},
        {"notes v A4+", "2: '' is not a pitch"},
        {"notes v A4:4 | A4:3 |", "2: a bar line stands 3 beats into bar 2"},
        {"notes v A4\n\ntempo 90", "4: 'tempo' must come before the first note"},
        {"loop 1\ntone v 1 1 A4", "3: a note starts at 1 s, past the end"},
        {"notes v -", "2: the recipe plays nothing"},
    };
    for (const auto& [lines, message] : cases) {
        const std::string text = "voice v\n" + lines;
        EXPECT_THAT([&] { ParseRecipe(text, "Test.sound"); },
                    testing::ThrowsMessage<RecipeError>(testing::StartsWith("Test.sound:" + message)));
    }
}

TEST(Render, TonesHaveTheirPitchAndPeak) {
    const auto steady = RenderText("peak 0.5\nvoice v release=0.001\ntone v 0 1 A4");
    EXPECT_NEAR(RisesThroughZero(steady), 440, 1);
    // A peak of 0.5 is half of the 16-bit full scale: 0.5 * 32768 = 16384.
    EXPECT_NEAR(std::ranges::max(steady), 16384, 2);
    // An even glide up one octave averages 1 / ln 2 times the pitch at which it starts.
    EXPECT_NEAR(RisesThroughZero(RenderText("voice v release=0.001\ntone v 0 1 A4 A5")), 635, 2);
}

// The late tone starts at 0.75 s and lasts 0.5 s, so its second half runs past the end of the loop
// and must be carried to the front. Sample 0.75 * 8000 = 6000 is where it begins; rotating that to
// the front must give the early tone exactly.
TEST(Render, ALoopCarriesItsTailRoundToItsStart) {
    const auto early = RenderText("rate 8000\nloop 1\nvoice v\ntone v 0 0.5 A4");
    auto late = RenderText("rate 8000\nloop 1\nvoice v\ntone v 0.75 0.5 A4");
    ASSERT_EQ(late.size(), 8000U);
    std::ranges::rotate(late, late.begin() + 6000);
    EXPECT_EQ(late, early);
}

// Here a note does exist, but its voice has no partials to sound.
TEST(Render, SilenceIsRefused) {
    EXPECT_THROW(RenderText("voice v partials=0\ntone v 0 1 A4"), std::runtime_error);
}

} // namespace
} // namespace Synth
