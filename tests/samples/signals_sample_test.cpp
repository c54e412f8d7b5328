/*
 * Fires the sample scene's signals by button and key and checks in the log who heard them.
 * HeardOnClick clears the log first, so its result holds the lines of that one click. The order of
 * handlers is left open by the unordered matchers. Loading and unloading the scene log errors that
 * belong to the sample, and SetUp and TearDown take them so that they do not fail the test.
 */
#include "samples/sample_fixture.hpp"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

struct SignalsSample : SampleFixture {
    void SetUp() override {
        Scene = &Engine::LoadSceneNow("SignalsSample");
        const auto undeclared = StartsWith("SignalBus: Signal of type 'ExampleSubcontainerSignal' not declared");
        // Exactly two such errors are expected, so a third one, or a missing one, is noticed
        // before the test starts.
        EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre(undeclared, undeclared));
    }

    void TearDown() override {
        Engine::UnloadScene(Scene);
        // The unloading gets a frame to run before its error is looked for.
        Game.Frames();
        EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre(HasSubstr("No subscription found for")));
    }

    std::vector<std::string> HeardOnClick(std::string_view button) {
        Game.Log.ClearLines();
        Game.Click(button);
        return Game.Log.Lines();
    }

    Engine::Ref<Engine::Scene> Scene;
};

TEST_F(SignalsSample, TheScenesSignalReachesBothBusesAndSubscriberBOnlyOnce) {
    const auto scope = StartsWith("info: Received signal: <color=red>ExampleSignal event fired</color>, IntValue: ");
    const auto subscriber = StartsWith("info: ExampleSignalSubscriber Received Signal: <color=red>");
    const auto a = StartsWith("info: SubContainerSignalSubscriberA received signal: <color=red>");
    const auto b = StartsWith("info: SubContainerSignalSubscriberB received signal: <color=red>");

    // The scope's line comes twice, once for each bus.
    EXPECT_THAT(HeardOnClick("FireSignalButton"), UnorderedElementsAre(scope, scope, subscriber, a, b));
    // Tap does not clear the log as HeardOnClick does. Without this the lines of the click would
    // be counted again.
    Game.Log.ClearLines();
    Game.Tap(Engine::Key::A);
    // The key fires the same signal, but subscriber B has had its one and is missing now.
    EXPECT_THAT(Game.Log.Lines(), UnorderedElementsAre(scope, scope, subscriber, a));
}

TEST_F(SignalsSample, TheSubContainersPlainSignalReachesOnlyItself) {
    // The second press must be heard just like the first, and again by one handler alone.
    for (int press = 0; press < 2; ++press) {
        EXPECT_THAT(HeardOnClick("FireEventButton"), ElementsAre(StartsWith("info: Received signal: <color=green>")));
    }
}

TEST_F(SignalsSample, EachKeyReachesItsOwnHandlersAndSubscriberBOnlyOnce) {
    // B's single hearing counts for each key separately: having heard key 1, it still hears the
    // first signal of key 2.
    for (const int key : {1, 2}) {
        const auto heardBy = [&](std::string_view who) {
            return testing::AllOf(StartsWith(fmt::format("info: {} keyed signal for key 'Keyed Signal {}'", who, key)),
                                  testing::EndsWith(fmt::format("IntValue: {}", key)));
        };
        const auto container = heardBy("Received");
        const auto a = heardBy("SubContainerSignalSubscriberA received");
        const auto b = heardBy("SubContainerSignalSubscriberB received");
        const std::string button = fmt::format("FireKeyedEventButton{}", key);

        EXPECT_THAT(HeardOnClick(button), UnorderedElementsAre(container, a, b));
        EXPECT_THAT(HeardOnClick(button), UnorderedElementsAre(container, a));
    }
}

} // namespace
} // namespace Testing
