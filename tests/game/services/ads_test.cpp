/*
 * Tests the ad services on a simulated device: when they start, what they log and track, and how
 * they react to launches and focus changes. Most tests set up the device or config, call Launch,
 * run frames and then count log lines or compare the analytics file. The order matters, because
 * what is set before Launch shapes the start and what is set after it shapes the loads.
 */
#include "game/monetization/ad_flow_manager.hpp"
#include "game/monetization/i_ads_service.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/services/services_fixture.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AdsTest = ServicesFixture;

TEST_F(AdsTest, StartLateAfterAnOfflineLaunchAndOnlyOnce) {
    // Must come before Launch, or the service would find a network and start at once.
    Device().SetOnline(false);
    Device().System = Engine::RuntimePlatform::Android;
    Launch();
    Game.Frames(10);
    IAdsService& ads = Get<IAdsService>();
    EXPECT_EQ(Game.Log.Count("No internet connection. Initialization will be postponed."), 1);
    EXPECT_FALSE(ads.IsInitializing() || ads.IsInitialized());

    Device().SetOnline(true);
    // The finished scene load is what sets off the postponed start. The second one finds it under
    // way, and the later Initialize finds it done, so a single start is logged.
    for (int load = 0; load < 2; ++load) {
        Core::SceneManagement::SceneLoader::OnLoadComplete().Raise();
        EXPECT_TRUE(ads.IsInitializing() && !ads.IsInitialized());
    }
    Game.Frames(5);
    EXPECT_TRUE(!ads.IsInitializing() && ads.IsInitialized());
    ads.Initialize();
    Game.Frames(5);

    EXPECT_EQ(Game.Log.Count("Initializing with the mediation SDK"), 1);
    EXPECT_EQ(Game.Log.Count("Rewarded Video loaded with AdInfo: [unit: rewarded-android"), 1);
    // Both kinds of ad were loaded, yet the file holds one line: only the interstitial is tracked.
    EXPECT_THAT(LinesOf("analytics.jsonl"),
                ElementsAre(R"({"event":"fullads_request_success","parameters":{"accumulated_count":1,)"
                            R"("connection":"ReachableViaLocalAreaNetwork","Retry_Count":2,"Response_Time":300,)"
                            R"("level":"MainMenu_Data","event_id":"interstitial-android"}})"));
}

TEST_F(AdsTest, OfTwoFailedLoadsOnlyTheInterstitialIsTracked) {
    // Only the interstitial gets an id, so the rewarded video fails for want of one and the
    // interstitial for want of a network.
    Game.Write("AdsConfig", "!AdsConfigSO {interstitialAdUnitId_iOS: unit}");
    Launch();
    // Going offline after Launch lets the services start and makes only the load fail.
    Device().SetOnline(false);
    Game.Frames(10);
    EXPECT_THAT(Game.Log.TakeErrors(),
                ElementsAre(HasSubstr("Rewarded Video load failed with error: the unit id is empty"),
                            HasSubstr("Interstitial load failed with error: there is no network")));
    EXPECT_THAT(LinesOf("analytics.jsonl"),
                ElementsAre(R"({"event":"fullads_request_fail","parameters":{"accumulated_count":1,)"
                            R"("connection":"NotReachable","Retry_Count":2,"Response_Time":300,)"
                            R"("level":"unknown","event_id":"unit"}})"));
}

TEST_F(AdsTest, TheFirstLaunchSequenceRunsOnceInAnInstallation) {
    for (int run = 0; run < 2; ++run) {
        Game.Relaunch();
        Launch();
        Get<SignalBus>().Fire(MainMenuReadySignal{});
        Get<SignalBus>().Fire(MainMenuReadySignal{});
    }
    // Two runs with two signals each give four lines. The sequence still runs once, so the mark
    // that it is done must outlive a relaunch.
    EXPECT_EQ(Game.Log.Count("Main menu is ready."), 4);
    EXPECT_EQ(Game.Log.Count("First launch sequence complete."), 1);
}

TEST_F(AdsTest, EveryFocusChangeFetchesAndTheFirstReturnClearsTheConsentFlag) {
    Launch();
    Game.Frames(10);
    // Drops what the launch logged, so that the counts cover the focus changes alone.
    Game.Log.ClearLines();
    ChangeFocus(false);
    EXPECT_TRUE(Get<Core::Monetization::ConsentManager>().IsConsentFormShowing());
    for (const bool hasFocus : {true, false, true}) {
        ChangeFocus(hasFocus);
    }
    Game.Frames(3);
    // Two losses and two returns make four fetches. Only the first return finds the consent flag
    // set and skips the ad; the second no longer does.
    EXPECT_EQ(Game.Log.Count("fetched and activated"), 4);
    EXPECT_EQ(Game.Log.Count("Consent form is showing, skipping ad on focus change."), 1);
}

} // namespace
} // namespace Quillane
