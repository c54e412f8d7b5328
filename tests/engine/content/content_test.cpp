/*
 * Checks that YAML content becomes objects, components and records, and that mistakes in it are
 * reported precisely. Tests write small files into the test engine's content and load them, with
 * `Trap` and `Plan` as the types to fill. What has been loaded stays cached, so a rewritten file
 * may go unread until the old one is released, and several tests hinge on that.
 */
#include "engine/content/fields.hpp"
#include "engine/content/prefab.hpp"
#include "engine/content/scene_loading.hpp"
#include "engine/content/type_table.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

enum class Mood { Calm, Angry };

// The names stand in the order of the enumerators, as position alone pairs them.
constexpr auto EnumNames(Mood) {
    return Names("Calm", "Angry");
}

struct Plan : Record {
    void Describe(Fields& fields) override {
        fields("steps", Steps);
        fields("next", Next);
        fields("target", Target);
    }

    int Steps = 0;
    Ref<Plan> Next;
    Ref<Transform> Target;
};

struct Trap : Component {
    void Describe(Fields& fields) override {
        // An error message lists the known fields in this order, and a test below expects `speed,
        // size` first.
        fields("speed", Speed);
        fields("size", Size);
        fields("mood", Temper);
        fields("other", Other);
        fields("plans", Plans);
    }

    float Speed = 1;
    Vec2 Size;
    Mood Temper = Mood::Calm;
    Ref<Trap> Other;
    std::vector<Ref<Plan>> Plans;
};

struct ContentTest : testing::Test {
    Testing::TestEngine Game{[](TypeTable& types) {
        types.Add<Trap>();
        types.Add<Plan>();
    }};
};

TEST_F(ContentTest, TemplatesTakeArgumentsAndOverridesAndResolveNamesWithinThemselves) {
    Game.Write("Base", R"(
parameters: {size: [1, 1]}
Trap: {size: $size, speed: 2, other: Part}
children:
  - {name: Part, Trap: {other: $name, speed: 3}}
)");
    // `Derived` does not mention `size`, yet an instance of it can set one, for it is passed on to
    // `Base`.
    Game.Write("Derived", "{template: Base, parameters: {mood: Calm}, Trap: {mood: $mood}}");
    // Three objects named Part end up in one scene, and each instance finds its own. Bare has no
    // Trap, so its Part points at itself; `$name` would lead to an object of the wrong kind.
    Game.Load(R"(
objects:
  - template: Base
  - template: Derived
    name: Big
    size: [4, 2]
    mood: Angry
    Trap: {speed: 5}
    children:
      - {name: Part, Trap: {speed: 6}}
      - {template: Base, name: Bare, without: [Trap], children: [{name: Part, Trap: {other: self}}]}
)");
    const Trap& base = Game.Find<Trap>("Base");
    const Trap& big = Game.Find<Trap>("Big");

    EXPECT_EQ(base.Size, Vec2(1, 1));
    EXPECT_EQ(base.Other->Speed, 3);
    EXPECT_EQ(big.Size, Vec2(4, 2));
    EXPECT_EQ(big.Temper, Mood::Angry);
    EXPECT_EQ(big.Speed, 5);
    EXPECT_EQ(big.Other->Speed, 6);
    // `$name` inside Part is the name of the instance, Big, and not Part.
    EXPECT_EQ(big.Other->Other.Get(), &big);
    EXPECT_EQ(Game.Find("Bare").GetComponent<Trap>(), nullptr);
}

TEST_F(ContentTest, SharedRecordsAreOneObjectAndThoseOfASceneGoWithIt) {
    Game.Write("Ping", "!Plan {steps: 1, next: Pong}");
    Game.Write("Pong", "!Plan {steps: 2, next: Ping}");
    Scene& scene = Game.Load(R"(
records:
  Local: !Plan {target: A, next: Ping}
objects:
  - {name: A, Trap: {plans: [Ping, Local, ~, !Plan {steps: 7, target: self}, {steps: 8}]}}
)");
    // The list is copied, as its references are examined again after the scene and A are gone.
    const std::vector<Ref<Plan>> plans = Game.Find<Trap>("A").Plans;
    ASSERT_EQ(plans.size(), 5);
    // Ping and Pong name each other, so two steps lead back to the very same object.
    EXPECT_EQ(plans[0]->Next->Next, plans[0]);
    EXPECT_EQ(plans[1]->Next, plans[0]);
    EXPECT_EQ(plans[1]->Target, plans[3]->Target);
    EXPECT_FALSE(plans[2]);
    // An entry without a tag takes the type of the field, Plan.
    EXPECT_EQ(plans[4]->Steps, 8);

    UnloadScene(&scene);
    Game.Frames();
    // Ping has a file of its own and outlives the scene, while Local and the record written inside
    // A belong to the scene and go.
    EXPECT_TRUE(plans[0]);
    EXPECT_FALSE(plans[1]);
    EXPECT_FALSE(plans[3]);
}

TEST_F(ContentTest, AMistakeIsReportedWithFileLineObjectAndFieldAndLeavesNothing) {
    Game.Write("Loop", "children: [{template: Loop}]");
    Game.Write("Pointing", "!Plan\ntarget: A");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Trap: {sped: 1}", "Broken.yaml:3: object 'A', field 'Trap.sped': unknown field; known are speed, size"},
        {"Trap: {speed: fast}", "Broken.yaml:3: object 'A', field 'Trap.speed': expected a number, found 'fast'"},
        {"Trap: {speed: nan}", "field 'Trap.speed': expected a number"},
        {"Trap: {size: [1]}", "field 'Trap.size': expected [x, y], found a list of 1"},
        {"Trap: {mood: Glad}", "field 'Trap.mood': expected one of Calm, Angry, found 'Glad'"},
        {"Trap: {other: Nobody}", "Broken.yaml:3: object 'A', field 'Trap.other': there is no object 'Nobody'"},
        {"Trap: {other: Twin}", "field 'Trap.other': 2 objects are named 'Twin'"},
        {"Trap: {other: Plain}", "field 'Trap.other': expected a Trap, found 'Plain'"},
        {"Trap: {plans: [~, Lost]}", "field 'Trap.plans[1]': there is no 'Lost.yaml' in the content"},
        {"Trap: {plans: [!Scheme {}]}", "field 'Trap.plans[0]': unknown record type 'Scheme'"},
        {"Trap: {plans: [Pointing]}", "Pointing.yaml:2: record 'Pointing', field 'target': a record that points at"},
        {"Trapp:", "Broken.yaml:3: object 'A', field 'Trapp': unknown component type"},
        {"layer: Attic", "field 'layer': expected the name of a layer"},
        {"colour: red", "object 'A', field 'colour': unknown field"},
        {"template: Lost", "Broken.yaml:3: object 'A', field 'template': there is no 'Lost'"},
        {"template: Loop", "Loop.yaml:1: object '', field 'template': 'Loop' includes itself"},
        {"name: B", "Broken.yaml:3: 'name' is written twice"},
        {"Trap: {speed: [}", "Broken.yaml:3: "},
    };
    for (const auto& [line, message] : cases) {
        Game.Write("Broken",
                   "objects:\n  - name: A\n    " + line + "\n  - name: Twin\n  - name: Twin\n  - name: Plain");
        // Beginning a new load makes what the last one used count as unused, so the release drops
        // `Broken` and the next round reads its new text.
        Global<Content>().BeginSceneLoad();
        Global<Content>().ReleaseUnused();
        EXPECT_THAT([] { LoadSceneNow("Broken"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
        EXPECT_THAT(Global<World>().Scenes(), IsEmpty());
    }
}

TEST_F(ContentTest, RecordsThatNameABrokenOneFailWithItAndLoadOnceItIsMended) {
    Game.Write("Ping", "!Plan {next: Pong, target: [1]}");
    Game.Write("Pong", "!Plan {next: Ping}");
    Content& content = Global<Content>();
    EXPECT_THROW(content.LoadRecord("Ping"), ContentError);
    EXPECT_THROW(content.LoadRecord("Pong"), ContentError);

    Game.Write("Ping", "!Plan {next: Pong, steps: 3}");
    // Pong's file was not touched, so this passes only if the failures left neither record behind
    // in the cache.
    EXPECT_EQ(content.FindRecord<Plan>("Data/Pong")->Next->Steps, 3);
}

TEST_F(ContentTest, AReleaseKeepsWhatTheLatestSceneUsedAndFreesTheRest) {
    const auto speedOf = [](const std::string& scene) { return LoadSceneNow(scene).FindComponent<Trap>()->Speed; };
    Game.Write("First", "objects: [{name: A, Trap: {speed: 1}}]");
    Game.Write("Second", "objects: [{name: A, Trap: }]");
    speedOf("First");
    Game.Write("First", "objects: [{name: A, Trap: {speed: 2}}]");

    Global<Content>().ReleaseUnused();
    // First was the latest scene when the release came, so its old text was kept and the speed is
    // still 1.
    EXPECT_EQ(speedOf("First"), 1);
    speedOf("Second");
    Global<Content>().ReleaseUnused();
    // Second has been loaded since, so the release let go of First and the rewritten file is read.
    EXPECT_EQ(speedOf("First"), 2);
}

} // namespace
} // namespace Engine
