/*
 * Loads the sample scene under each of its installers and checks from the log which services the
 * views were given and whether they share them. LoadWith fixes the choice that the scene otherwise
 * draws at random, and ServicesOfViews picks the service lines out of the log in the order they
 * were written. Other tests run the clock to watch the factories' objects and the tweens, or
 * reload the scene and feed it contexts that cannot work.
 */
#include "engine/tween/tween_player.hpp"
#include "samples/sample_fixture.hpp"

#include <set>

namespace Testing {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* FactoryDemo = "------------- FactoryDemo -------------";

struct ScopesSample : SampleFixture {
    /// Loads the shipped scene with its random draw replaced by a choice.
    void LoadWith(int selector) {
        std::string scene = Engine::Global<Engine::Content>().File("ScopesSample").Read();
        const std::string random = "randomInstallerSelection: true";
        // If the scene no longer holds this text, find gives npos and replace throws, so a test
        // cannot quietly go on with a random installer.
        scene.replace(scene.find(random), random.size(), fmt::format("installerSelector: {}", selector));
        Game.Load(scene);
    }

    /// What view A, its test logic, view B and the third view were given, as in "C | Number: 12".
    std::vector<std::string> ServicesOfViews() const {
        const std::string lead = "Example class service name: ExampleClassService";
        std::vector<std::string> services;
        for (const std::string& line : Game.Log.Lines()) {
            if (const std::size_t at = line.find(lead); at != std::string::npos) {
                services.push_back(line.substr(at + lead.size()));
            }
        }
        return services;
    }
};

TEST_F(ScopesSample, UnderInstallerATheViewsShareACAndTheTestLogicGetsAB) {
    LoadWith(0);
    const std::string shared = ServicesOfViews().at(0);
    EXPECT_THAT(shared, StartsWith("C"));
    // The comparison takes in the number as well as the letter, so an equal text means the same
    // service and not just the same kind.
    EXPECT_THAT(ServicesOfViews(), ElementsAre(_, StartsWith("B | Number: 1"), shared, shared));
    EXPECT_EQ(Game.Log.Count("[ExampleLogger]</color></b> Example monobehaviour service name: MonoServiceA"), 1);
}

TEST_F(ScopesSample, UnderInstallerBEveryoneGetsABOfTheirOwn) {
    LoadWith(1);
    const std::vector<std::string> services = ServicesOfViews();
    EXPECT_THAT(services, testing::Each(StartsWith("B")));
    // Four different texts that all start with B mean that none of the four is shared.
    EXPECT_EQ(std::set(services.begin(), services.end()).size(), 4);
    EXPECT_EQ(Game.Log.Count("info: Example monobehaviour service name: MonoServiceB"), 1);
}

TEST_F(ScopesSample, UnderInstallerCAllShareOneCAndAFactoryStacksObjectsOfBothKinds) {
    LoadWith(2);
    const std::string shared = ServicesOfViews().at(0);
    EXPECT_THAT(ServicesOfViews(), ElementsAre(StartsWith("C"), shared, shared, shared));
    EXPECT_EQ(Game.Log.Count("MovingObject created using MovingObjectFactory"), 6);

    Game.Run(0.25);
    std::set<float> lifts;
    float row = 0;
    for (const auto& mover : Game.Find(FactoryDemo).Children().at(0)->Children()) {
        // Rows lie 2 apart, so taking away 2 for each row leaves how far the object itself has
        // risen. In row 3, heights of about 6 and 8 give 0 and 2. Rounding drops the small
        // remainder of the movement, and the two values left in the set stand for the two kinds.
        lifts.insert(std::round(mover->GetTransform().LocalPosition().y - 2 * row++));
    }
    EXPECT_THAT(lifts, ElementsAre(0, 2));
}

TEST_F(ScopesSample, TheLambdaFactoryIsMadeOnceAndItsObjectsMoveAndStartOver) {
    LoadWith(3);
    EXPECT_EQ(Game.Log.Count("Creating MovingObject using lambda factory without context."), 1);
    const Engine::ObjectList& movers = Game.Find(FactoryDemo).Children().at(0)->Children();
    // Must stop the test here, as back() on an empty list is undefined.
    ASSERT_EQ(movers.size(), 6);

    // A cycle lasts two seconds. The last object is at its far point after one, and the second
    // pass finds it there again only if it has started over in between.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Game.Run(1);
        EXPECT_LT(glm::distance(movers.back()->GetTransform().LocalPosition(), Engine::Vec3(5.25, 10, 0)), 1e-3);
        Game.Run(1);
    }
}

TEST_F(ScopesSample, AWaveKeepsBobbingWithoutPilingUpTweens) {
    LoadWith(0);
    Game.Run(30.25);
    EXPECT_NEAR(Game.Find("SceneMover").GetTransform().Position().y, 2, 0.01);
    // After half a minute of bobbing the count would have grown if each swing left a tween behind.
    EXPECT_EQ(Engine::Global<Engine::TweenPlayer>().Count(), 2);
}

TEST_F(ScopesSample, TheChildContainerServesFromItselfAndFromItsChosenParent) {
    LoadWith(0);
    EXPECT_EQ(Game.Log.Count("ChildContainer built: SampleChildContainer"), 1);
    // The two texts differ by a space before the colon, so each count matches just its own
    // service.
    EXPECT_EQ(Game.Log.Count("Run service logic from : ParentContainerService"), 1);
    EXPECT_EQ(Game.Log.Count("Run service logic from: ChildContainerService"), 1);
}

TEST_F(ScopesSample, SpaceLoadsTheSceneAfreshAndDrawsAgain) {
    // Loaded as shipped, not with LoadWith, because this test needs the random draw.
    Engine::LoadSceneNow("ScopesSample");
    for (int reload = 0; reload < 20; ++reload) {
        Game.Tap(Engine::Key::Space);
        Game.Frames(2);
    }
    // Each reload must replace the old scene. The first load and 20 reloads build the child
    // container 21 times, which gives each of the three services many chances to be drawn.
    EXPECT_EQ(Engine::Global<Engine::World>().Scenes().size(), 1);
    EXPECT_EQ(Game.Log.Count("ChildContainer built"), 21);
    for (const char* service : {"MonoServiceA", "MonoServiceB", "MonoServiceC"}) {
        EXPECT_GT(Game.Log.Count(service), 0) << service;
    }
}

TEST_F(ScopesSample, AContextThatCannotChooseSaysSoAndInstallsNothing) {
    // The first context has no installers to draw from. The second asks for index 1 in a list of
    // one, whose last index is 0.
    for (const char* context :
         {"{randomInstallerSelection: true}", "{installerSelector: 1, scriptObjectInstallers: [InstallerC]}"}) {
        Game.Load(
            fmt::format("objects: [{{name: Scope, ExampleSceneLifeTimeScope: , ExampleSceneContext: {}}}]", context));
        // Taking the errors empties the list, so the next round sees its own error alone and the
        // recorder does not fail the test at the end.
        EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre(HasSubstr("Cannot choose asset installer")));
    }
    EXPECT_THAT(Game.Log.Lines(), Not(testing::Contains(HasSubstr("Using factory"))));
}

} // namespace
} // namespace Testing
