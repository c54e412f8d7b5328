/*
 * Checks which values the config records hold before a fetch, after it, after a failure and after
 * a relaunch, mostly against a local HTTP server. A test sets the answer, launches, waits in
 * AwaitFetch for the log line that ends the fetch and reads a record through Config. Fetched
 * values are written into the existing records, so a reference taken earlier sees them. The last
 * test needs no game and applies values to a record directly.
 */
#include "engine/services/url.hpp"
#include "game/monetization/i_remote_config_manager.hpp"
#include "game/monetization/remote_configs.hpp"
#include "game/services/services_fixture.hpp"
#include "platform/services/download.hpp"
#include "platform/services/local_services.hpp"
#include "support/http_server.hpp"

#include <chrono>
#include <thread>

namespace Quillane {
namespace {

using namespace Core::Monetization;
using testing::ElementsAre;
using testing::HasSubstr;

class RemoteConfigTest : public ServicesFixture {
protected:
    // Settings and services have to be in place before the launch. ServiceReach::Anywhere is what
    // lets a headless game ask the server, and both steps are repeated after each relaunch.
    void LaunchOnline(double timeout = 30) {
        WriteSettings(fmt::format("remoteConfigAddress: {}\nremoteConfigTimeout: {}", Server.Url(), timeout));
        Platform::ProvideLocalServices(Platform::ServiceReach::Anywhere);
        Launch();
    }

    /// Runs frames, in real time, until a fetch has ended; tells how many that took.
    int AwaitFetch() {
        // Drops the end of an earlier fetch, which would stop the loop at once. The awaited fetch
        // must therefore not have ended before this call.
        Game.Log.ClearLines();
        int frames = 0;
        for (; Game.Log.Count("fetched and activated") + Game.Log.Count("Fetch failed") == 0; ++frames) {
            // With at least one millisecond a frame this gives up after 30 seconds or more, so a
            // fetch that never ends fails the test and does not hang it.
            if (frames == 30'000) {
                ADD_FAILURE() << "No fetch has ended.";
                break;
            }
            Game.Frames();
            // The answer takes real time, while frames alone could use up the limit before it
            // arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }

    int Refetch() {
        // Each call reports the opposite of the last state, first false and then true, and either
        // change starts a fetch.
        ChangeFocus(_hasFocus = !_hasFocus);
        return AwaitFetch();
    }

    template <class T>
    T& Config() {
        return *Get<IRemoteConfigManager>().GetConfig<T>();
    }

    Testing::HttpServer Server;

private:
    bool _hasFocus = true;
};

TEST_F(RemoteConfigTest, AFocusChangeBringsNewValuesIntoAHeldRecordAndTheNextRunStartsWithThem) {
    // One value is a text that holds JSON and the other is a plain object. Both forms have to be
    // accepted.
    Server.Answer(R"({"feature_rating": "{\"minLevelToShow\": 3}", "feature_ads": {"deathsForSkipButton": 7}})");
    LaunchOnline();
    const RemoteRatingConfigSO& rating = Config<RemoteRatingConfigSO>();
    // No frame has run, so this is still the value from before the fetch.
    EXPECT_EQ(rating.MinLevelToShow, 5);
    AwaitFetch();
    EXPECT_EQ(rating.MinLevelToShow, 3);
    // The answer does not name this field, so it keeps its 10.
    EXPECT_EQ(rating.LevelsBetweenPrompts, 10);
    EXPECT_EQ(Config<RemoteInterstitialAdConfigSO>().DeathsForSkipButton, 7);

    // The unknown field is skipped without spoiling its neighbour. feature_ads is gone, so its 7
    // goes back to the default 2.
    Server.Answer(R"({"feature_rating": {"minLevelToShow": 9, "unknown": []}})");
    Refetch();
    EXPECT_EQ(rating.MinLevelToShow, 9);
    EXPECT_EQ(Config<RemoteInterstitialAdConfigSO>().DeathsForSkipButton, 2) << "a dropped key means its default";

    Game.Relaunch();
    LaunchOnline();
    // Read before the new run has had a frame to fetch in, so the 9 comes from what the last run
    // kept.
    EXPECT_EQ(Config<RemoteRatingConfigSO>().MinLevelToShow, 9);
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheRecordsAsTheyWere) {
    const std::string other = R"({"feature_rating": {"minLevelToShow": 1}})";
    // Holds a value that could be applied, so a redirect followed to this file would show up as a
    // 1.
    Game.Data.Write("local.json", other);
    const std::string toFile = "Location: " + Engine::FileUrl(Game.Data.Path() + "/local.json") + "\r\n";
    // Pairs a way to fail with a part of the error it must cause. The bodies sent with status 503
    // and over the size limit are valid JSON with a 1 in it, so applying them would be noticed.
    // Stopping the server comes last, when no other case needs it.
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { Server.Answer(other, 503); }, "status 503"},
        {[&] { Server.Answer("<html>\xFF"); }, "not a JSON object"},
        {[&] { Server.Answer("[]"); }, "not a JSON object"},
        {[&] { Server.Answer(other + std::string(Platform::Download::LargestBody, ' ')); }, "larger than"},
        {[&] { Server.Answer("", 302, toFile); }, "Unsupported protocol"},
        {[&] { Server.Stop(); }, "connect"},
    };
    Server.Answer(R"({"feature_rating": {"minLevelToShow": 3}})");
    LaunchOnline();
    AwaitFetch();
    for (const auto& [arrange, reason] : failures) {
        arrange();
        Refetch();
        EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(Config<RemoteRatingConfigSO>().MinLevelToShow, 3) << reason;
    }
}

TEST_F(RemoteConfigTest, FramesRunWhileAStalledAnswerTimesOut) {
    // Stands for the values kept by an earlier run, so there is something to lose when the fetch
    // fails.
    Game.Data.Write("remote_values.json", R"({"Active": {"feature_rating": "{\"minLevelToShow\": 3}"}})");
    Server.Stall();
    LaunchOnline(1);
    ASSERT_TRUE(Platform::LoadDownloadLibrary());
    // A fetch that blocked the frame would end after very few of them. The bound is low because a
    // slow machine fits fewer frames into the one second of the timeout.
    EXPECT_GT(AwaitFetch(), 15);
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre(HasSubstr("Timeout")));
    EXPECT_EQ(Config<RemoteRatingConfigSO>().MinLevelToShow, 3);
}

TEST_F(RemoteConfigTest, ABadValueSpoilsNeitherTheOtherRecordsNorTheNextLaunch) {
    // The broken part is inside a text, so the answer as a whole is still a valid JSON object and
    // only the one record fails.
    Server.Answer(R"({"feature_ads": "{oops", "feature_rating": {"minLevelToShow": 3}})");
    LaunchOnline();
    AwaitFetch();
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre(HasSubstr("'feature_ads'")));
    EXPECT_EQ(Config<RemoteRatingConfigSO>().MinLevelToShow, 3);

    Game.Relaunch();
    LaunchOnline();
    // The bad value was kept along with the good one, so it is reported again at this launch,
    // before any fetch, and the rating record still gets its 3.
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre(HasSubstr("'feature_ads'")));
    EXPECT_EQ(Config<RemoteRatingConfigSO>().MinLevelToShow, 3);
}

TEST_F(RemoteConfigTest, AHeadlessRunAsksNoServerSoDefaultsReplaceAuthoredValues) {
    // The 1 would appear in the record if the server were asked.
    Server.Answer(R"({"feature_rewarded_ads": {"rewardedAdsToSkip": 1}})");
    WriteSettings("remoteConfigAddress: " + Server.Url());
    Game.Write(
        "RemoteRewardedAdConfig",
        "!RemoteRewardedAdConfigSO {remoteConfigKey: feature_rewarded_ads, enable: false, rewardedAdsToSkip: 9}");
    Launch();
    const auto& rewarded = Config<RemoteRewardedAdConfigSO>();
    // Until a fetch has ended, the authored 9 stands. The fetch then brings the defaults, which
    // set 4 but have no entry for the enable field, so the authored false remains.
    EXPECT_EQ(rewarded.RewardedAdsToSkip, 9);
    AwaitFetch();
    EXPECT_EQ(rewarded.RewardedAdsToSkip, 4);
    EXPECT_FALSE(rewarded.Enable) << "the default does not name it";
}

TEST_F(RemoteConfigTest, AHeadlessRunReadsAFile) {
    // The space in the name has to survive the way into a URL and back.
    Game.Data.Write("my values.json", R"({"feature_rating": {"enable": false}})");
    WriteSettings("remoteConfigAddress: " + Engine::FileUrl(Game.Data.Path() + "/my values.json"));
    Launch();
    Game.Frames(6);
    EXPECT_FALSE(Config<RemoteRatingConfigSO>().Enable);
}

TEST(RemoteValue, IsAppliedWhollyOrNotAtAll) {
    RemoteAdConfig config;
    const std::string before = ToRemoteValue(config.ListFields());
    // Several of these put a good field before or after a bad one, so a value applied field by
    // field would leave a trace. 2147483648 is one more than a 32-bit integer holds, and 1e39 is
    // beyond the largest float, about 3.4e38.
    for (const char* bad :
         {"{", "3", "null", "[]", R"({"enable": false, "level": "3"})", R"({"level": 1, "enable": 0})",
          R"({"enable": false, "level": 2.5})", R"({"enable": false, "level": 2147483648})",
          R"({"enable": false, "level": null})", R"({"enable": false, "adbreakTimeout": 1e39})"}) {
        EXPECT_THROW(ApplyRemoteValue(bad, config.ListFields()), BadRemoteValue) << bad;
        EXPECT_EQ(ToRemoteValue(config.ListFields()), before) << bad;
    }
    // The lowest 32-bit integer is still in range, and a whole number will do for a field that
    // takes fractions.
    ApplyRemoteValue(R"({"level": -2147483648, "adbreakTimeout": 2})", config.ListFields());
    EXPECT_EQ(config.Level, INT32_MIN);
    EXPECT_EQ(config.AdbreakTimeout, 2);
}

} // namespace
} // namespace Quillane
