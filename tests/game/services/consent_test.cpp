/*
 * Follows the consent answer from the form to the services that wait for it. A test writes
 * settings, launches and runs frames until start-up has either finished or stopped at the form,
 * then presses a button by its object name. The outcome is read from the consent status, from the
 * log line that ends the start-up and from the event files. The answer outlives a relaunch, which
 * is how the tests tell a kept answer from a new one.
 */
#include "engine/services/i_ad_mediation.hpp"
#include "engine/services/i_consent.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/analytics/events.hpp"
#include "game/analytics/i_analytics_service.hpp"
#include "game/consent/consent_manager.hpp"
#include "game/services/services_fixture.hpp"

namespace Quillane {
namespace {

using Core::Monetization::ConsentManager;
using Engine::ConsentStatus;
using Engine::Global;
using Engine::IConsent;
using testing::ElementsAre;
using testing::HasSubstr;

class ConsentTest : public ServicesFixture {
protected:
    // Ten frames bring start-up to rest, either at the open form or past its end.
    void LaunchAndSettle() {
        Device().SetOnline(false);
        Launch();
        Game.Frames(10);
    }

    // The dialog must be open by now, as the result of the search is used without a check. The two
    // frames afterwards let the code that waits for the answer go on.
    void Press(std::string_view button) {
        const auto isButton = [&](const GameObject& object) { return object.Name() == button; };
        Game.Find("Dialogs").FindFirst(isButton)->Require<Engine::Button>().Press();
        Game.Frames(2);
    }

    // The event stays unfilled, since these tests only ask whether a line is written at all.
    void Track() {
        Get<Core::Analytics::IAnalyticsService>().Track<Core::Analytics::Events::LevelStartEvent>([](auto&) {});
    }

    static bool IsOpen(std::string_view name) {
        return Global<Engine::World>().FindFirst([&](const GameObject& object) { return object.Name() == name; });
    }

    // Demands exactly one start, so a second start in the same run fails too. The log goes on
    // across a relaunch, so a test that asks again must clear the lines in between.
    bool HasStarted() const { return Game.Log.Count("All sub-analytics services initialized.") == 1; }
};

TEST_F(ConsentTest, StartUpWaitsForTheFormAndTheAnswerIsKept) {
    WriteSettings("isConsentRequired: true");
    LaunchAndSettle();
    // More running changes nothing: the start hangs on the answer and not on the passing of time.
    Game.Run(5);
    EXPECT_EQ(Game.Log.Count("[FirebaseAnalyticsService] Initialized."), 0);
    EXPECT_EQ(Global<IConsent>().Status(), ConsentStatus::Required);

    Press("AllowButton");
    EXPECT_TRUE(HasStarted());
    EXPECT_FALSE(IsOpen("ConsentForm"));
    EXPECT_THAT(LinesOf("attribution.jsonl"), ElementsAre(HasSubstr(R"("subjectToGdpr":true,"dataUsage":true)")));

    Game.Relaunch();
    Game.Log.ClearLines();
    LaunchAndSettle();
    EXPECT_TRUE(HasStarted());
    // No button was pressed in this run, so the status can only come from the answer given before
    // the relaunch.
    EXPECT_EQ(Global<IConsent>().Status(), ConsentStatus::Obtained);
}

TEST_F(ConsentTest, ARefusalStopsTheRecordingUntilThePrivacyOptionsChangeIt) {
    // Being listed as a test device is enough to be asked, without isConsentRequired. The quotes
    // make YAML read the identifier as text whatever it looks like.
    WriteSettings("testDevices: [other, '" + Device().UniqueIdentifier() + "']");
    LaunchAndSettle();
    Press("RefuseButton");
    Track();
    EXPECT_EQ(Game.Log.Count("Subject to GDPR: True, has consent: False"), 1);
    // A refusal also ends the wait, but the event leaves no line in either file, and
    // attribution.jsonl lacks even its launch line.
    EXPECT_THAT(LinesOf("analytics.jsonl"), ElementsAre());
    EXPECT_THAT(LinesOf("attribution.jsonl"), ElementsAre());

    Game.Relaunch();
    LaunchAndSettle();
    EXPECT_FALSE(IsOpen("ConsentForm"));
    // The refusal was kept, so no form opens by itself, yet the options must stay within reach for
    // the player to change it.
    EXPECT_TRUE(Global<IConsent>().ArePrivacyOptionsRequired());
    Get<ConsentManager>().ShowPrivacyOptionsForm();
    // Asks again while the first request is still under way. With a form for each, the single
    // press below would leave one open.
    Get<ConsentManager>().ShowPrivacyOptionsForm();
    Game.Frames(2);
    Press("AllowButton");
    Track();
    EXPECT_FALSE(IsOpen("ConsentForm")) << "both requests share one form";
    // One line and not two: the event tracked after the refusal was dropped, not held back until
    // consent came.
    EXPECT_EQ(LinesOf("analytics.jsonl").size(), 1U);
}

TEST_F(ConsentTest, IsNotAskedOfAnUnlistedDevice) {
    WriteSettings("testDevices: [other]");
    LaunchAndSettle();
    EXPECT_TRUE(HasStarted());
    EXPECT_EQ(Global<IConsent>().Status(), ConsentStatus::NotRequired);
    EXPECT_FALSE(Global<IConsent>().ArePrivacyOptionsRequired());
    // The settings name no page, so the address falls back on a local file. The expression has to
    // match the whole text.
    EXPECT_THAT(Engine::ServiceSettings::Current().PrivacyPageUrl(), testing::MatchesRegex("file:///.*/Privacy.html"));
}

TEST_F(ConsentTest, StartUpGoesOnWhenTheFormCannotBeShown) {
    WriteSettings("isConsentRequired: true");
    // Replaces the form by one with an unknown component, so that loading it fails. That costs one
    // error and must not hold up the start.
    Game.Write("ConsentForm", "NoSuchComponent:");
    LaunchAndSettle();
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre(HasSubstr("Error loading or showing consent form: ")));
    EXPECT_TRUE(HasStarted());
}

TEST_F(ConsentTest, StartUpGoesOnWhenTheUpdateFails) {
    struct BrokenConsent final : IConsent {
        Task Update(Engine::ConsentRequest /*request*/) override {
            const Engine::CompletionSource result;
            // The failure arrives through the task and is not thrown by the call itself. Its text
            // comes back in the error that the manager logs.
            result.Fail(std::make_exception_ptr(std::runtime_error("no answer")));
            return result.GetTask();
        }
        ConsentStatus Status() const override { return ConsentStatus::Unknown; }
        bool CanRequestAds() const override { return false; }
        bool IsFormAvailable() const override { return false; }
        bool ArePrivacyOptionsRequired() const override { return false; }
        Task ShowFormIfRequired() override { return {}; }
        Task ShowPrivacyOptionsForm() override { return {}; }
    };
    // Provided before the launch, so that the starting game finds this one.
    Engine::Provide<IConsent>(std::make_shared<BrokenConsent>());
    LaunchAndSettle();
    EXPECT_THAT(Game.Log.TakeErrors(),
                ElementsAre("[ConsentManager] FATAL: Error updating consent info: no answer. Aborting consent flow."));
    EXPECT_TRUE(HasStarted());
    EXPECT_FALSE(Get<ConsentManager>().IsConsentFormShowing());
}

using MediationDebuggerTest = ConsentTest;

TEST_F(MediationDebuggerTest, ShowsTheStateUntilItIsClosed) {
    // Does not go offline as LaunchAndSettle does, because the text checked below names an
    // interstitial that has been loaded.
    Launch();
    Game.Frames(10);
    Global<Engine::IAdMediation>().ShowDebugger();
    EXPECT_THAT(Game.Find<Engine::Label>("Detail").Text(),
                testing::AllOf(HasSubstr(Device().UniqueIdentifier()), HasSubstr("loaded interstitial-ios")));
    Press("CloseButton");
    EXPECT_FALSE(IsOpen("MediationDebugger"));
}

} // namespace
} // namespace Quillane
