/*
 * Reads the content that ships with the game and checks the links that loading alone would let
 * through. One test loads each kind of file, one follows the ids inside each level, and two
 * compare levels with one another: gift boxes must differ, and the level records must form one
 * chain. Ids are read as plain text from scenes whose templates have been expanded. IdCheck does
 * its work in its constructor, so a test makes one and then reads its faults.
 */
#include "engine/content/content.hpp"
#include "engine/content/object_builder.hpp"
#include "engine/content/template_expansion.hpp"
#include "engine/graphics/sprite.hpp"
#include "game/scenes/scene_registry_so.hpp"
#include "game/test_game.hpp"

#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

using Engine::Content;
using Engine::Node;
using Quillane::Core::SceneManagement::SceneDataSO;
using Quillane::Core::SceneManagement::SceneRegistrySO;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Texts = std::vector<std::string>;

// Parents come before their children, and the faults of IdCheck keep that order.
void ForEachNode(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const Node& child : node.Children) {
        ForEachNode(child, visit);
    }
}

// A missing key and an empty value both give "", so callers can treat "" as no id at all.
std::string TextOf(const Node& map, std::string_view key) {
    const Node* entry = map.Find(key);
    return entry ? entry->Text : "";
}

Texts LevelNames() {
    Texts names;
    for (const Engine::ContentFile& file : Engine::Global<Content>().Files()) {
        if (file.Name.starts_with("Level_") && !file.Name.ends_with("_Data")) {
            names.push_back(file.Name);
        }
    }
    return names;
}

/// Ids are plain text, which loading cannot check; one that leads nowhere would show only when its trap is sprung.
class IdCheck {
public:
    explicit IdCheck(const std::string& scene) : _scene(Engine::ExpandedScene(scene)) {
        // Two passes are needed, because a trigger may name an object that stands further down the
        // scene.
        ForEachNode(*_scene, [this](const Node& node) { Collect(node); });
        ForEachNode(*_scene, [this](const Node& node) { Check(node); });
    }

    Texts Faults;

private:
    void Collect(const Node& node) {
        if (node.Key == "paths") {
            for (const Node& path : node.Children) {
                _paths.insert(path.Key);
            }
        } else if (const std::string id = TextOf(node, "objectID"); !id.empty()) {
            // The insert stands left of && so that it runs for each id that is found; a repeat is
            // a fault if it turns up on a goal.
            if (!_objects.insert(id).second && node.Key == "GoalController") {
                Faults.push_back("a goal shares the id " + id);
            }
        }
    }

    void Check(const Node& node) {
        if (node.Tag == "EasedMove" || (node.Find("behaviors") && FollowsItsPath(node))) {
            Expect(_paths, TextOf(node, "pathID"), "path");
        } else if (node.Tag == "Activate") {
            Expect(_objects, TextOf(node, "targetObjectID"), "object");
        } else if (node.Tag == "ListenForCompletion") {
            Expect(_objects, TextOf(node, "objectIDToListenFor"), "object");
            Expect(_objects, TextOf(node, "objectIDToActivate"), "object");
        }
    }

    // A behavior may be written in place or be the name of a record in the scene, so a scalar that
    // matches a record is replaced by that record before the search for Move. One step is
    // followed: names inside the record are not looked up in turn.
    bool FollowsItsPath(const Node& activatable) const {
        const Node* records = _scene->Find("records");
        bool follows = false;
        ForEachNode(*activatable.Find("behaviors"), [&](const Node& node) {
            const Node* named = records && node.IsScalar() ? records->Find(node.Text) : nullptr;
            ForEachNode(named ? *named : node, [&](const Node& inner) { follows |= inner.Tag == "Move"; });
        });
        return follows;
    }

    void Expect(const std::set<std::string>& known, const std::string& id, const std::string& kind) {
        if (!known.contains(id)) {
            Faults.push_back("there is no " + kind + " " + id);
        }
    }

    Engine::Asset<Node> _scene;
    std::set<std::string> _paths;
    std::set<std::string> _objects;
};

struct ShippedContent : testing::Test {
    // Members are built in order, so the game exists before the line below asks for its content.
    TestGame Game;
    Content& Files = Engine::Global<Content>();
};

TEST_F(ShippedContent, EveryFileLoadsStrictly) {
    std::set<std::string> templates;
    std::set<std::string> included;
    for (const Engine::ContentFile& file : Files.Files()) {
        const Node root = Engine::ParseYaml(file.Read(), file.Path);
        ForEachNode(root, [&](const Node& node) { included.insert(TextOf(node, "template")); });
        // A tag on the root marks a record, an objects key a scene, and what has neither is taken
        // for a template.
        if (!root.Tag.empty()) {
            EXPECT_NO_THROW(Files.LoadRecord(file.Name));
        } else if (root.Find("objects")) {
            Engine::Scene scene(file.Name);
            EXPECT_NO_THROW(Engine::BuildScene(file.Name, scene));
        } else {
            templates.insert(file.Name);
        }
    }
    // One that is included has been read where it is, with the arguments that it needs.
    for (const std::string& name : templates) {
        if (!included.contains(name)) {
            EXPECT_NO_THROW(Engine::BuildTemplate(name));
        }
    }
    for (const Engine::ContentFile& file : Files.Files(Engine::Sprite::Extension)) {
        EXPECT_NO_THROW(Files.Load<Engine::Sprite>(file.Name));
    }
}

TEST_F(ShippedContent, EveryPathIdAndObjectIdLeadsSomewhere) {
    for (const std::string& level : LevelNames()) {
        EXPECT_THAT(IdCheck(level).Faults, IsEmpty()) << level;
    }

    // Checks the checker with a scene of three faults. Lost moves by way of the record Shared, so
    // it needs a path of its own, and none is declared.
    Game.Write("Faulty", R"(
records:
  Shared: !Move {}
objects:
  - {template: Block, name: Lost, does: [Shared, !EasedMove {pathID: Detour}]}
  - {template: Trigger, signals: [!Activate {targetObjectID: Nobody}]}
)");
    EXPECT_THAT(IdCheck("Faulty").Faults, ElementsAre(HasSubstr("Lost"), HasSubstr("Detour"), HasSubstr("Nobody")));
}

TEST_F(ShippedContent, EachGiftBoxHasAnIdAndASkinOfItsOwn) {
    std::set<std::string> ids;
    std::set<std::string> skins;
    for (const std::string& level : LevelNames()) {
        ForEachNode(*Engine::ExpandedScene(level), [&](const Node& node) {
            if (node.Key == "GiftBox") {
                EXPECT_TRUE(ids.insert(TextOf(node, "giftBoxID")).second) << level;
                EXPECT_TRUE(skins.insert(TextOf(node, "skinReward")).second) << level;
            }
        });
    }
    // The first missing id or skin goes into its set as "" without a failure, so it is looked for
    // here.
    EXPECT_FALSE(ids.contains(""));
    EXPECT_FALSE(skins.contains(""));
    // Without this the test would pass if no GiftBox node were found.
    EXPECT_FALSE(ids.empty());
}

TEST_F(ShippedContent, TheChainRunsThroughEveryLevelInOrderAndTheRegistryKnowsEach) {
    const auto registry = TestGame::Record<SceneRegistrySO>("SceneRegistry");
    auto level = TestGame::Record<SceneDataSO>("Level_1_Data");
    for (std::size_t number = 1; number <= LevelNames().size(); ++number, level = level->NextScene) {
        ASSERT_TRUE(level) << "The chain ends before level " << number;
        EXPECT_EQ(level->Name(), fmt::format("Level_{}_Data", number));
        EXPECT_EQ(level->SceneReference.Name, fmt::format("Level_{}", number));
        EXPECT_EQ(registry->GetSceneData(level->Name()), level);
    }
    // With three levels, say, this is the NextScene of the third; a record there would make the
    // chain longer than the list of levels.
    EXPECT_FALSE(level);
}

} // namespace
} // namespace Testing
