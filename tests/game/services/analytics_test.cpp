/*
 * Tracks events through the analytics service of a launched game and reads back the JSON lines
 * left in the data folder. Settings are written before the launch, and the service is resolved
 * after it. Provider lines land in analytics.jsonl and attribution.jsonl, which differ in when
 * they are filled and in how they write numbers; unhandled errors land in errors.jsonl. Checks
 * compare whole lines, so parameter order and JSON types count as much as the values.
 */
#include "game/analytics/events.hpp"
#include "game/analytics/i_analytics_service.hpp"
#include "game/services/services_fixture.hpp"
#include "platform/services/journal.hpp"

#include <filesystem>
#include <span>

namespace Quillane {
namespace {

using namespace Core::Analytics;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public ServicesFixture {
protected:
    /// Offline, so that the ad service adds no event of its own.
    void LaunchQuietly() {
        // Set before the launch, so that the first scene already starts without a connection.
        Device().SetOnline(false);
        Launch();
    }
};

// Holds the kinds of value that the shared events lack. The double stays a number in
// analytics.jsonl but is text in attribution.jsonl, while the float and the bool are text in both.
// 0.5 and 1.5 are exact in binary, so no rounding digits can appear in the expected lines.
struct MixedEvent final : BaseAnalyticsEvent {
    std::string EventName() const override { return "mixed"; }
    Parameters GetParameters() const override { return {{"d", 0.5}, {"f", 1.5F}, {"b", true}}; }
};

TEST_F(AnalyticsTest, EventsReachBothProvidersWithTheirNamesOrderAndTypes) {
    WriteSettings("developerKey: Secret0123456789abcdef\nappId: example.game");
    LaunchQuietly();
    auto& analytics = Get<IAnalyticsService>();
    analytics.Track<Events::LevelStartEvent>([](auto& event) { event.LevelName = "L1"; });
    analytics.Track<Events::PlayerDeathEvent>([](auto& event) {
        event.LevelName = "L1";
        event.DeathCountInLevel = 2;
    });
    // No frame has run since the launch, so two events are waiting and the file has no line yet.
    // The ten frames that follow let the provider start and write them.
    EXPECT_THAT(LinesOf("attribution.jsonl"), ElementsAre()) << "it holds its events until it is started";
    Game.Frames(10);
    analytics.Track<Events::LevelCompleteEvent>([](auto& event) { event.DeathCountInLevel = 3; });
    analytics.Track<Events::Performance::LoadingStartEvent>([](auto& event) { event.SceneName = "L2"; });
    analytics.Track<Events::Performance::LoadingCompleteEvent>([](auto& event) {
        event.SceneName = "L2";
        // Five billion does not fit in 32 bits, so a narrower type anywhere on the way to the
        // files would change the number.
        event.LoadingDurationMs = 5'000'000'000;
    });
    analytics.Track<MixedEvent>([](auto& /*event*/) {});
    // A null event has to be ignored: both lists below end with "mixed", and so does the log.
    analytics.TrackEvent(nullptr);

    // Fields that a test leaves unset, such as the reason of the death, are written as the text
    // "null" and not as a JSON null. Integers and the double keep their JSON type here.
    EXPECT_THAT(
        LinesOf("analytics.jsonl"),
        ElementsAre(
            R"({"event":"level_start","parameters":{"level_name":"L1"}})",
            R"({"event":"player_death","parameters":{"level_name":"L1","reason":"null","death_count_in_level":2}})",
            R"({"event":"level_complete","parameters":{"level_name":"null","death_count_in_level":3}})",
            R"({"event":"loading_start","parameters":{"scene_name":"L2"}})",
            R"({"event":"loading_complete","parameters":{"scene_name":"L2","duration_ms":5000000000}})",
            R"({"event":"mixed","parameters":{"d":0.5,"f":"1.5","b":"True"}})"));
    // The launch line comes first, then the two events that were held, then the later ones in the
    // order of tracking. Numbers are text in this file: a death count of 2 becomes "2".
    EXPECT_THAT(
        LinesOf("attribution.jsonl"),
        ElementsAre(
            R"({"launch":"example.game","consent":{"subjectToGdpr":false,"dataUsage":false,)"
            R"("adsPersonalization":null,"adStorage":null}})",
            R"({"event":"level_start","parameters":{"level_name":"L1"}})",
            R"({"event":"player_death","parameters":{"level_name":"L1","reason":"null","death_count_in_level":"2"}})",
            R"({"event":"level_complete","parameters":{"level_name":"null","death_count_in_level":"3"}})",
            R"({"event":"loading_start","parameters":{"scene_name":"L2"}})",
            R"({"event":"loading_complete","parameters":{"scene_name":"L2","duration_ms":"5000000000"}})",
            R"({"event":"mixed","parameters":{"d":"0.5","f":"1.5","b":"True"}})"));
    // The developer key in the settings begins with this word, so a single match would mean that
    // the key had been logged.
    EXPECT_EQ(Game.Log.Count("Secret"), 0);
    EXPECT_THAT(std::span(Game.Log.Lines()).last(2),
                ElementsAre("info: [AppsFlyerService] Event tracked: mixed with params:",
                            "info: [FirebaseAnalyticsService] Event tracked: mixed"));
}

// The first run gives success a count of 1. After the restart fail begins at 1, which a counter
// shared by both would have made 2, and success goes on to 2. The file is appended to across the
// runs, so all three lines are in it.
TEST_F(AnalyticsTest, AccumulatedCountsAreKeptByNameAcrossARestart) {
    const auto unfilled = [](auto& /*event*/) {};
    LaunchQuietly();
    Get<IAnalyticsService>().Track<FullAdsRequestSuccessEvent>(unfilled);
    Game.Relaunch();
    LaunchQuietly();
    Get<IAnalyticsService>().Track<FullAdsRequestFailEvent>(unfilled);
    Get<IAnalyticsService>().Track<FullAdsRequestSuccessEvent>(unfilled);
    EXPECT_THAT(LinesOf("analytics.jsonl"), ElementsAre(HasSubstr(R"(success","parameters":{"accumulated_count":1,)"),
                                                        HasSubstr(R"(fail","parameters":{"accumulated_count":1,)"),
                                                        HasSubstr(R"(success","parameters":{"accumulated_count":2,)")));
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndKeepsTheLatestEvents) {
    LaunchQuietly();
    for (int i = 1; i <= 40; ++i) {
        // The byte 0xFF is not valid UTF-8, so it must be replaced or escaped for the line to
        // parse again in LinesOf. The number at the end tells the events apart.
        Get<IAnalyticsService>().Track<Events::LevelStartEvent>(
            [&](auto& event) { event.LevelName = std::string(20'000, 'x') + "\xFF" + std::to_string(i); });
    }
    // This overload of file_size throws when there is no such file, so the loop also proves that
    // the 40 long events made the journal start a second file.
    for (const char* name : {"/analytics.jsonl", "/analytics.jsonl.old"}) {
        EXPECT_LE(std::filesystem::file_size(Game.Data.Path() + name), Platform::Journal::LargestFile);
    }
    // The closing quote ties the 40 to the end of the level name. The newest event must be in the
    // current file, not in the old one.
    EXPECT_THAT(LinesOf("analytics.jsonl"), Contains(HasSubstr("40\"")));
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenCostsOneWarning) {
    // A directory of that name makes opening the file fail whatever rights the user of the test
    // has.
    std::filesystem::create_directory(Game.Data.Path() + "/analytics.jsonl");
    LaunchQuietly();
    for (int i = 0; i < 3; ++i) {
        Get<IAnalyticsService>().Track<Events::LevelStartEvent>([](auto& /*event*/) {});
    }
    EXPECT_EQ(Game.Log.Count("analytics.jsonl cannot be written"), 1);
}

TEST_F(AnalyticsTest, OnlyUnhandledErrorsAreReportedAndOnlyOnceReportingIsOn) {
    Game.Load("objects: [{name: Tester, CrashlyticsTester: }]");
    Game.Frames();
    LaunchQuietly();
    // The number matters: after these 60 frames nothing has been reported, and the one frame run
    // further down brings the exception. Fewer or more frames would move it across the first
    // check.
    Game.Frames(60);
    Engine::Log::Error("handled");
    EXPECT_THAT(LinesOf("errors.jsonl"), ElementsAre());
    Game.Frames();
    EXPECT_THAT(LinesOf("errors.jsonl"), ElementsAre(R"({"error":"test exception please ignore","object":"Tester"})"));
    // The log has three errors where the file has one. "handled" is one of them, and another
    // exception went unreported.
    EXPECT_EQ(Game.Log.TakeErrors().size(), 3U);
}

} // namespace
} // namespace Quillane
