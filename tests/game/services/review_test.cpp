/*
 * Checks where a rating leads and how often the popup's callback runs, by the addresses the
 * headless device was asked to open and by a counter. Frames decide the outcome: the review info
 * arrives some frames after the launch, and a flow needs frames to end. LaunchWith runs three,
 * while a test that needs the moment before calls Launch itself.
 */
#include "game/consent/in_app_review_manager.hpp"
#include "game/services/services_fixture.hpp"

namespace Quillane {
namespace {

using Core::Monetization::InAppReviewManager;
using testing::ElementsAre;
using testing::HasSubstr;

class ReviewTest : public ServicesFixture {
protected:
    void LaunchWith(const std::string& settings) {
        WriteSettings(settings);
        Launch();
        Game.Frames(3);
    }

    void Show() {
        InAppReviewManager::Instance()->ShowReviewPopup([this] { ++Finished; });
    }

    int Finished = 0;
};

TEST_F(ReviewTest, ThreeStarsOpenTheFeedbackMailAndFourTheStore) {
    LaunchWith("feedbackAddress: ink@example.org\nstorePage: https://store.example/q");
    InAppReviewManager::Instance()->HandleRatingResult(3);
    InAppReviewManager::Instance()->HandleRatingResult(4);
    EXPECT_THAT(Device().OpenedUrls,
                ElementsAre("mailto:ink@example.org?subject=Feedback%20for%20Quillane&body="
                            "I%20rated%20the%20game%203%20stars%20and%20wanted%20to%20provide%20some%20feedback...",
                            "https://store.example/q"));
}

TEST_F(ReviewTest, TheCallbackRunsOnceBeforeTheInfoArrivesAfterAFlowAndAfterAFailure) {
    WriteSettings("storePage: https://store.example/q");
    Launch();
    // No frame has run, so the info is not there yet. The callback runs within the call, and the
    // five frames that follow show that the request is dropped, not put off.
    Show();
    EXPECT_EQ(Finished, 1);
    Game.Frames(5);
    EXPECT_THAT(Device().OpenedUrls, ElementsAre());

    Show();
    // With the info at hand a flow begins, so the callback has to wait for its end.
    EXPECT_EQ(Finished, 1);
    Game.Frames(5);
    EXPECT_EQ(Finished, 2);
    EXPECT_EQ(Device().OpenedUrls.size(), 1U);

    // Opening the page now fails. The caller must still get its callback, or it would wait for
    // ever.
    Device().CanOpenUrls = false;
    Show();
    Game.Frames(5);
    EXPECT_EQ(Finished, 3);
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre(HasSubstr("LaunchFailed")));
}

TEST_F(ReviewTest, WithNoStorePageTheFlowEndsWithNothingShown) {
    LaunchWith("storePage: ''");
    Show();
    Game.Frames(5);
    EXPECT_EQ(Finished, 1);
    EXPECT_THAT(Device().OpenedUrls, ElementsAre());
}

TEST_F(ReviewTest, ASecondManagerGivesWay) {
    Launch();
    const Ref<InAppReviewManager> first = InAppReviewManager::Instance();
    Game.Load("objects: [{name: Second, InAppReviewManager: }]");
    const Ref second = &Game.Find("Second");
    // The newcomer goes away within this frame, which turns the reference to its object false.
    Game.Frames();
    EXPECT_FALSE(second);
    // Asks first whether the old manager is alive, as two empty references could be equal as well.
    EXPECT_TRUE(first && InAppReviewManager::Instance() == first);
}

} // namespace
} // namespace Quillane
