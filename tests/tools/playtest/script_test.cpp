/*
 * Checks how script text becomes a list of steps, from a string through ParseScript and from files
 * through LoadScript. A step carries its Place, as file and line, and its action in the variant
 * Does, which the tests unpack with std::get. Faults must surface as BadInput that names the place
 * and what was expected there.
 */
#include "playtest/script.hpp"

#include "engine/storage/temporary_folder.hpp"
#include "playtest/errors.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace Playtest {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Script, ReadsNamesWithSpacesAndSkipsBlanksAndComments) {
    // Two lines end in a carriage return, one of them blank, and the third starts with a tab and
    // holds a double space. Skipped lines still count, so the first step is at script:3.
    const Script script =
        ParseScript("# A ferry\r\n\r\n\tuntil  y < -3.5 of Old Ferry  # there\r\ntouch 2 move 0.25 1");

    ASSERT_EQ(script.size(), 2);
    EXPECT_EQ(script[0].Place, "script:3");
    const auto& until = std::get<Steps::UntilPosition>(script[0].Does);
    // Axis 1 is y, and '<' gives IsAbove false. The name keeps its inner space but not the blanks
    // before the comment.
    EXPECT_EQ(std::tie(until.Axis, until.IsAbove, until.Limit, until.Name), std::tuple(1, false, -3.5, "Old Ferry"));
    EXPECT_EQ(std::get<Steps::Touch>(script[1].Does).Position, Engine::Vec2(0.25F, 1));
}

TEST(Script, NamesTheLineAndWhatItExpectedThere) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "a step, not 'jump'"},
        {"wait", "a number of seconds"},
        {"wait -1", "a number of seconds, not '-1'"},
        {"wait nan", "a number of seconds, not 'nan'"},
        {"monkey inf", "a number of seconds, not 'inf'"},
        {"wait 1s", "a number of seconds, not '1s'"},
        {"wait 1 2", "the end of the line, not '2'"},
        {"tap Q", "one of W A S D"},
        {"click # nothing", "a name"},
        {"touch -1 up", "the number of a finger"},
        {"touch 1 down 0.5 360", "a fraction of the screen, not '360'"},
        {"network maybe", "'on' or 'off'"},
        {"until z > 1", "scene, x, y"},
        {"until x >= 1", "'>' or '<'"},
        {"until x > 1 of", "a name"},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_THAT([&] { ParseScript("wait 1\n" + line); },
                    ThrowsMessage<BadInput>(HasSubstr("script:2: expected " + expected)));
    }
}

TEST(Script, IncludesFilesRelativeToTheOneThatNamesThem) {
    const Engine::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() + "/levels");
    // Included steps take the place of the include line, giving waits of 1, 2 and 3 seconds.
    // levels/one says just "two", which is found beside it in levels and not beside all.
    folder.Write("all", "include levels/one\nwait 3\n");
    folder.Write("levels/one", "wait 1\ninclude two\n");
    folder.Write("levels/two", "wait 2\n");
    folder.Write("circle", "include circle\n");
    // levels is a folder, so it exists but cannot be read as a script.
    folder.Write("dangling", "\ninclude levels\n");

    const Script script = LoadScript(folder.Path() + "/all");
    ASSERT_EQ(script.size(), 3);
    EXPECT_THAT(script[1].Place, EndsWith("/levels/two:1"));
    EXPECT_THAT(script[2].Place, EndsWith("/all:2"));
    EXPECT_THAT([&] { LoadScript(folder.Path() + "/circle"); }, ThrowsMessage<BadInput>(HasSubstr("includes itself")));
    EXPECT_THAT([&] { LoadScript(folder.Path() + "/dangling"); },
                ThrowsMessage<BadInput>(HasSubstr("dangling:2: cannot read")));
}

} // namespace
} // namespace Playtest
