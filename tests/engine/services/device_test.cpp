/*
 * Checks that the identifier survives a relaunch but differs between two test engines, and that
 * focus and quit handlers hear each change once.
 */
#include "engine/services/device.hpp"

#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(DeviceTest, KeepsItsIdentifierAcrossLaunchesAndSharesItWithNoOther) {
    std::string identifier;
    {
        Testing::TestEngine engine;
        identifier = Global<Device>().UniqueIdentifier();
        EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
        engine.Relaunch();
        EXPECT_EQ(Global<Device>().UniqueIdentifier(), identifier);
    }
    const Testing::TestEngine other;
    EXPECT_NE(Global<Device>().UniqueIdentifier(), identifier);
}

TEST(DeviceTest, AnnouncesEachChangeOnceEvenPastAFailingHandler) {
    Tracked listener;
    std::vector<std::string> heard;
    Testing::TestEngine engine;
    Device& device = Global<Device>();
    device.FocusChanged.Add({&listener, [](bool) { throw std::runtime_error("broken"); }});
    device.FocusChanged.Add({&listener, [&](bool hasFocus) { heard.emplace_back(hasFocus ? "gained" : "lost"); }});
    device.Quitting.Add({&listener, [&] { heard.emplace_back("quit"); }});

    // The first true is no change, as the device starts out focused, and neither is the second
    // false. Both real changes reach the throwing handler, hence two errors.
    for (const bool hasFocus : {true, false, false, true}) {
        device.ReportFocus(hasFocus);
    }
    // Relaunching also ends the running session, which is what raises Quitting.
    engine.Relaunch();

    EXPECT_THAT(heard, ElementsAre("lost", "gained", "quit"));
    EXPECT_EQ(engine.Log.TakeErrors().size(), 2);
}

} // namespace
} // namespace Engine
