/*
 * Runs scenes written as text through a test engine and compares the notes that components and
 * services leave in one shared diary. NamingScope offers a Label with its own name, so a text
 * shows which scope served an object. Most tests that read the diary first empty it with
 * TakeNotes, then run frames or unload scenes and check what was added, in order.
 */
#include "engine/content/fields.hpp"
#include "engine/content/prefab.hpp"
#include "engine/content/scene_loading.hpp"
#include "engine/content/type_table.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Diary {
    std::vector<std::string> Lines;
};

void Note(const std::string& line) {
    Global<Diary>().Lines.push_back(line);
}

std::vector<std::string> TakeNotes() {
    return std::exchange(Global<Diary>().Lines, {});
}

struct Label {
    std::string Text;
};

struct Clerk : IInitializable, IStartable, ITickable, IDisposable {
    explicit Clerk(const Label& label) : Text(label.Text) {}
    void Initialize() override { Note(Text + " initialise"); }
    void Start() override { Note(Text + " start"); }
    void Tick() override { Note(Text + " tick"); }
    void Dispose() override { Note(Text + " dispose"); }

    std::string Text;
};

/// Registers its own name, and a clerk if asked to.
struct NamingScope : LifetimeScope {
    void Describe(Fields& fields) override { fields("clerk", HasClerk); }
    void Configure(ContainerBuilder& builder) override {
        // The name is read through the captured scope when the label is resolved, not when the
        // factory is registered.
        builder.RegisterFactory<Label>(Lifetime::Singleton,
                                       [this](Resolver&) { return std::make_shared<Label>(Name()); });
        if (HasClerk) {
            builder.RegisterEntryPoint<Clerk>();
        }
    }

    bool HasClerk = false;
};

// Awake copies what was injected by then, so a late injection would leave SeenAtWake empty
// although Injected is set.
struct Reader : Component {
    void Construct(const Label& label) { Injected = label.Text; }
    void Awake() override { SeenAtWake = Injected; }

    std::string Injected;
    std::string SeenAtWake;
};

struct Probe : Component {
    void Awake() override { Note(Name() + " awake"); }
    void OnEnable() override { Note(Name() + " enable"); }
    void Start() override { Note(Name() + " start"); }
    void Update() override {
        Note(Name() + " update");
        // The step is taken out before it runs, so it runs once even if it throws.
        if (const auto step = std::exchange(NextUpdate, nullptr)) {
            step();
        }
    }
    void OnDisable() override { Note(Name() + " disable"); }
    void OnDestroy() override { Note(Name() + " destroy"); }

    std::function<void()> NextUpdate;
};

/// Uses its service until the very end.
struct Mourner : Component {
    // Keeps a pointer and not a copy: OnDestroy reads the label itself, so the label has to
    // outlive this component.
    void Construct(const Label& label) { Service = &label; }
    void OnDestroy() override { Note("mourns " + Service->Text); }

    const Label* Service = nullptr;
};

/// Makes and activates objects while its scene is still loading.
struct BusyScope : NamingScope {
    // Replaces the base's Describe, so clerk is not a field here and HasClerk stays false.
    void Describe(Fields& fields) override { fields("activates", Activated); }
    void Configure(ContainerBuilder& builder) override {
        NamingScope::Configure(builder);
        RegisterComponentOnNewObject<Mourner>(builder, "Kept");
        builder.RegisterBuildCallback([this](Resolver& resolver) {
            // Two mourners exist by the time Activated is used, one resolved and one made by hand,
            // so a throw there leaves both to be cleaned up.
            resolver.Resolve<Mourner>();
            Object().GetScene().CreateObject("Made").AddComponent<Mourner>().Inject(resolver);
            Activated->SetActive(true);
        });
    }

    Ref<GameObject> Activated;
};

struct WorldTest : testing::Test {
    Testing::TestEngine Game{[](TypeTable& types) {
        types.Add<NamingScope>();
        types.Add<Reader>();
        types.Add<Probe>();
        types.Add<Mourner>();
        types.Add<BusyScope>();
    }};
};

TEST_F(WorldTest, ALoadBuildsWakesEnablesAnnouncesAndStartsInThatOrderAndAnUnloadEndsTheScopeLast) {
    const Tracked listener;
    Global<World>().OnSceneLoaded.Add({&listener, [](Scene&) { Note("loaded"); }});
    const Ref<Scene> scene = &Game.Load(R"(
objects:
  - {name: A, Probe: }
  - {name: Scope, NamingScope: {clerk: true}}
  - {name: B, Probe: }
  - {name: Asleep, active: false, Probe: }
)");
    EXPECT_THAT(TakeNotes(), ElementsAre("Scope initialise", "A awake", "B awake", "A enable", "B enable", "loaded",
                                         "Scope start", "A start", "B start"));

    // Takes effect late in the next frame: the tick and the updates still run once, then the
    // probes go in reverse order. Asleep leaves no note, not even a destroy, as it never woke.
    UnloadScene(scene);
    Game.Frames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("Scope tick", "A update", "B update", "B disable", "A disable", "B destroy",
                                         "A destroy", "Scope dispose"));
    EXPECT_FALSE(scene);
}

TEST_F(WorldTest, AnUpdateMayDisableDestroyCreateAndThrow) {
    Game.Load("objects: [{name: A, Probe: }, {name: B, Probe: }, {name: C, Probe: , children: [{name: D}]}]");
    const Ref<GameObject> doomed = &Game.Find("C");
    // A updates first, so B is disabled before its turn. C is only marked: it still updates, then
    // goes once though destroyed twice. New wakes at once but starts in the next frame. The
    // exception comes last, is logged and does not stop C.
    Game.Find<Probe>("A").NextUpdate = [&] {
        Game.Find<Probe>("B").SetEnabled(false);
        Game.Find("D").Destroy();
        doomed->Destroy();
        doomed->Destroy();
        Game.Find("A").CreateChild("New").AddComponent<Probe>();
        throw std::runtime_error("broken");
    };
    TakeNotes();

    Game.Frames();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("A update", "B disable", "New awake", "New enable", "C update", "C disable", "C destroy"));
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre("broken"));
    EXPECT_FALSE(doomed);

    // B started during the load, so enabling it again brings no second start.
    Game.Find<Probe>("B").SetEnabled(true);
    Game.Frames();
    EXPECT_THAT(TakeNotes(), ElementsAre("B enable", "New start", "A update", "B update", "New update"));
}

TEST_F(WorldTest, TheNearestScopeInjectsBeforeAnythingWakes) {
    Game.Write("Thing", "Reader:");
    Game.Load("objects: [{name: Root, NamingScope: }]");
    Game.Load("objects: [{name: Unscoped, Reader: }]");
    // Hud is not a child object of Level, yet its scope has Level as parent, and Level's parent is
    // Root from another scene. Beside has no scope above it and gets Level; Unscoped has none in
    // its whole scene and gets Root.
    Game.Load(R"(
objects:
  - {name: Level, NamingScope: }
  - {name: Hud, NamingScope: , children: [{name: Inside, Reader: }]}
  - {name: Beside, Reader: }
)");
    const Prefab<Reader> thing("Thing");

    EXPECT_EQ(Game.Find<Reader>("Unscoped").SeenAtWake, "Root");
    EXPECT_EQ(Game.Find<Reader>("Inside").SeenAtWake, "Hud");
    EXPECT_EQ(Game.Find<Reader>("Beside").SeenAtWake, "Level");
    EXPECT_EQ(Game.Find<LifetimeScope>("Hud").Parent()->Name(), "Level");
    EXPECT_EQ(Game.Find<LifetimeScope>("Level").Parent()->Name(), "Root");
    EXPECT_EQ(thing.InstantiateUnder(Game.Find("Inside")).SeenAtWake, "Hud");
    // A container that is passed in wins over the nearest scope, here Hud.
    EXPECT_EQ(thing.InstantiateUnder(Game.Find("Inside"), Game.Find<LifetimeScope>("Root").Container()).SeenAtWake,
              "Root");
}

TEST_F(WorldTest, WhatAnObjectMakesGoesWithItsSceneUnlessItIsKept) {
    Game.Write("Thing", "Probe:");
    Scene& scene = Game.Load("objects: [{name: Maker, Probe: }]");
    const Prefab<> thing("Thing");
    const Ref<GameObject> made = &thing.InstantiateAt({1, 2, 0}, Game.Find<Probe>("Maker"));
    const Ref<GameObject> kept = &thing.InstantiateUnder(Game.Find("Maker"));
    // Kept hangs under Maker, so without this call it would go with Maker's scene.
    kept->KeepAcrossLoads();
    EXPECT_EQ(made->GetTransform().Position(), Vec3(1, 2, 0));

    UnloadScene(&scene);
    Game.Frames();

    EXPECT_FALSE(made);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->Require<Probe>().IsLive());
}

TEST_F(WorldTest, AFailedInjectionFailsTheLoadAndLeavesNothing) {
    // A's scope registers no Label, so B cannot be injected. A's probe leaves no note because the
    // load fails before anything wakes.
    EXPECT_THAT([&] { Game.Load("objects: [{name: A, LifetimeScope: , Probe: }, {name: B, Reader: }]"); },
                ThrowsMessage<ResolutionError>(HasSubstr("Reader of 'B': Label is not registered")));
    Game.Frames();
    EXPECT_THAT(Global<World>().Scenes(), IsEmpty());
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(WorldTest, HalfTurnsMirrorChildrenAndWorldPlacementCanBeSetUnderThem) {
    Game.Load(R"(
objects:
  - {name: Body, position: [1, 1], scale: [2, 2], rotation: [180, 180, 0], children: [{name: Hand, position: [1, 0.5]}]}
)");
    Transform& hand = Game.Find("Hand").GetTransform();
    // The offset (1, 0.5) is doubled to (2, 1), the half turns about x and y make it (-2, -1), and
    // the parent's (1, 1) brings it to (-1, 0).
    EXPECT_LT(glm::distance(hand.Position(), Vec3(-1, 0, 0)), 1e-5);

    Game.Find("Body").GetTransform().SetEulerAngles({0, 180, 30});
    // One rotation can be written as several triples of angles; this expects the very one set on
    // the parent.
    EXPECT_LT(glm::distance(hand.EulerAngles(), Vec3(0, 180, 30)), 1e-3);
    hand.SetPosition(Vec2(4, 5));
    EXPECT_LT(glm::distance(hand.Position(), Vec3(4, 5, 0)), 1e-5);
}

TEST_F(WorldTest, AScopeOutlastsItsUsersInOtherScenesThatGoInTheSameFrame) {
    Scene& root = Game.Load("objects: [{name: Root, NamingScope: {clerk: true}}]");
    Scene& level = Game.Load("objects: [{name: A, Mourner: }]");
    TakeNotes();

    // The scope is asked to go before its user, yet Mourner still reads the label through its
    // pointer. The clerk is disposed after that, and only once, though both the object and its
    // scene were told to go.
    Game.Find("Root").Destroy();
    UnloadScene(&root);
    UnloadScene(&level);
    Game.Frames();

    EXPECT_THAT(TakeNotes(), ElementsAre("Root tick", "mourns Root", "Root dispose"));
    EXPECT_THAT(Global<World>().Scenes(), IsEmpty());
}

TEST_F(WorldTest, ARemovedScopeTicksNoMore) {
    Game.Load("objects: [{name: Root, NamingScope: {clerk: true}}]");
    TakeNotes();
    // The scope lasts for one more tick and is then disposed; the other two frames add nothing.
    Game.Find<NamingScope>("Root").Remove();
    Game.Frames(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("Root tick", "Root dispose"));
}

TEST_F(WorldTest, WhatAScopeMadeDuringALoadThatFailsEndsBeforeItsServices) {
    // The null Activated makes the build callback throw after both mourners exist. Their notes
    // read the label, so it has to live until both are destroyed.
    EXPECT_THROW(Game.Load("objects: [{name: Root, BusyScope: {activates: ~}}]"), std::logic_error);
    EXPECT_THAT(TakeNotes(), ElementsAre("mourns Root", "mourns Root"));
    EXPECT_EQ(Global<World>().FindComponent<Mourner>(), nullptr);
}

TEST_F(WorldTest, AnObjectActivatedDuringItsLoadIsStillInjectedBeforeItWakes) {
    // Root's build callback activates Late in the middle of the load, so its waking has to wait
    // for the injection.
    Game.Load("objects: [{name: Root, BusyScope: {activates: Late}}, {name: Late, active: false, Reader: }]");
    EXPECT_EQ(Game.Find<Reader>("Late").SeenAtWake, "Root");
}

TEST_F(WorldTest, AListenerThatThrowsKeepsNoOtherFromHearingOfALoad) {
    const Tracked listener;
    Global<World>().OnSceneLoaded.Add({&listener, [](Scene&) { throw std::runtime_error("broken"); }});
    Global<World>().OnSceneLoaded.Add({&listener, [](Scene&) { Note("loaded"); }});
    Game.Load("objects: []");
    EXPECT_THAT(TakeNotes(), ElementsAre("loaded"));
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre("broken"));
}

} // namespace
} // namespace Engine
