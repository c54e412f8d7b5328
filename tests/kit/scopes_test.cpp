/*
 * Tests how scopes run their installers, how signal buses chain across scopes and how a root scope
 * passes on the application's state. The fixture registers small test types, so that scenes in
 * YAML can name them. The installer tests read the log, where the order of the lines is the order
 * of the calls.
 */
#include "engine/content/scene_loading.hpp"
#include "engine/content/type_table.hpp"
#include "engine/services/device.hpp"
#include "kit/app_state_callback.hpp"
#include "kit/root_lifetime_scope.hpp"
#include "kit/scene_context.hpp"
#include "kit/signal_bus/signal_bus_container_extension.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace Olvar::Ruvelt::Vellor {
namespace {

using testing::ElementsAre;

// Wraps an installer so that each stage of its life logs a line with its name. The base is a
// parameter, so the same wrapper serves component and record installers; it also makes this->
// necessary to reach Name.
template <class Base>
struct Talkative : Base {
    void Install(Engine::ContainerBuilder& builder) override {
        Base::Install(builder);
        Engine::Log::Info("install " + this->Name());
    }
    void OnContainerBuilt(Engine::Resolver& /*resolver*/) override { Engine::Log::Info("built " + this->Name()); }
    void OnDisposeCallBack(Engine::Resolver& /*resolver*/) override { Engine::Log::Info("disposed " + this->Name()); }
};

struct Ping {};

struct AppScope : RootLifetimeScope {};

struct BusScope : Engine::LifetimeScope {
    void Configure(Engine::ContainerBuilder& builder) override { SignalBus::RegisterSignalBus(builder); }
};

// Declares the signal but registers no bus, so it forms the gap in the chain of buses.
struct DeclaringScope : Engine::LifetimeScope {
    void Configure(Engine::ContainerBuilder& builder) override { SignalBus::DeclareSignal<Ping>(builder); }
};

struct ScopesTest : testing::Test {
    SignalBus::SignalBus& BusOf(std::string_view scope) const {
        return Game.Find<Engine::LifetimeScope>(scope).Container()->Resolve<SignalBus::SignalBus>();
    }

    Testing::TestEngine Game{[](Engine::TypeTable& types) {
        types.Add<SceneContext>();
        types.Add<SceneLifetimeScope>();
        // The explicit names are the ones by which the scenes below refer to the two wrapped
        // installers.
        types.Add<Talkative<SceneInstallerMono>>("Mono");
        types.Add<Talkative<SceneInstallerSO>>("Asset");
        types.Add<AppScope>();
        types.Add<BusScope>();
        types.Add<DeclaringScope>();
    }};
};

TEST_F(ScopesTest, AContextHandsItsScopeTheComponentInstallersAndThenTheRecords) {
    // The list says B, A although A comes first in the scene, so the log shows that the order of
    // the list decides. The record is written before the components but has to be installed after
    // them.
    Engine::Scene& scene = Game.Load(R"(
objects:
  - {name: Chosen, SceneLifetimeScope: }
  - name: Context
    SceneLifetimeScope:
    SceneContext: {sceneLifetimeScope: Chosen, scriptObjectInstallers: [!Asset {}], monoInstallers: [B, A]}
  - {name: A, Mono: }
  - {name: B, Mono: }
)");
    // The context names Chosen, so the scope on its own object must get no installers.
    EXPECT_TRUE(Game.Find<SceneLifetimeScope>("Context").Installers().empty());
    Engine::UnloadScene(&scene);
    // Lets the unload finish, so that the disposal lines are in the log before it is read.
    Game.Frames();

    EXPECT_THAT(Game.Log.Lines(), ElementsAre("info: install B", "info: install A", "info: install Asset",
                                              "info: built B", "info: built A", "info: built Asset", "info: disposed B",
                                              "info: disposed A", "info: disposed Asset"));
}

TEST_F(ScopesTest, AContextWithoutAScopeAndAnEmptyInstallerAreReported) {
    Game.Load(R"(
objects:
  - {name: Alone, SceneContext: }
  - {name: Holed, SceneLifetimeScope: , SceneContext: {monoInstallers: [~]}}
)");
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre("[SceneContext] SceneLifeTimeScope of Alone is null!",
                                                   "[SceneLifetimeScope] The installer list has an empty entry."));
}

TEST_F(ScopesTest, ABusChainsPastAScopeWithoutOneWhoseDeclarationsOutliveIt) {
    Game.Load("objects: [{name: Root, BusScope: }]");
    // Hud's bus has to find Root's across another scene and across Level, which has no bus.
    Engine::Scene& level = Game.Load("objects: [{name: Level, DeclaringScope: , children: [{name: Hud, BusScope: }]}]");
    int pings = 0;
    const Engine::Tracked listener;
    BusOf("Root").Subscribe<Ping>({&listener, [&](const Ping&) { ++pings; }});

    EXPECT_NE(&BusOf("Hud"), &BusOf("Root"));
    // The two buses are distinct, yet a signal fired on the inner one must reach the listener on
    // the outer one.
    BusOf("Hud").Fire(Ping{});
    Engine::UnloadScene(&level);
    Game.Frames();
    // Ping was declared by the level's scope, which is gone now. Firing it on Root must still
    // work, which makes the second ping.
    BusOf("Root").Fire(Ping{});

    EXPECT_EQ(pings, 2);
}

TEST_F(ScopesTest, ARootScopeRelaysTheApplicationsState) {
    Game.Load("objects: [{name: App, AppScope: }]");
    auto& device = Engine::Global<Engine::Device>();
    // Starts without focus, so that the later report of focus is a change. The handlers are not
    // set yet, so no blur is heard.
    device.ReportFocus(false);
    std::string heard;
    AppStateCallBack::Events() = {
        .OnApplicationPauseEvent = [&](bool pause) { heard += pause ? "pause " : "resume "; },
        .OnApplicationFocusEvent = [&](bool focus) { heard += focus ? "focus " : "blur "; },
        .OnApplicationQuitEvent = [&] { heard += "quit "; },
        .OnDestroyEvent = [&] { heard += "destroy"; },
    };

    device.ReportFocus(true);
    device.ReportPause(true);
    // Relaunching ends the running application, which brings the quit and then the destroy event.
    Game.Relaunch();

    EXPECT_EQ(heard, "focus pause quit destroy");
}

} // namespace
} // namespace Olvar::Ruvelt::Vellor
