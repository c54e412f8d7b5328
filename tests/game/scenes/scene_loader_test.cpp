/*
 * Tests loading and unloading scenes through SceneLoader, with its dependencies, refusals,
 * failures and cached files. The fixture listens to three events and writes them into one list, so
 * a test can check their order against each other. Loads are tasks that need frames to finish, and
 * Await runs the game until they do. A scene goes by its plain name in the world, and by that of
 * its record, ending in _Data, in the loader.
 */
#include "game/scenes/scene_loader.hpp"

#include "game/bare_game.hpp"
#include "game/scenes/scene_registry_so.hpp"

#include <gmock/gmock.h>

namespace Quillane::Core::SceneManagement {
namespace {

using namespace testing;

class SceneLoaderTest : public Test, public Testing::BareGame {
protected:
    SceneLoaderTest() {
        // Progress is noted as a number, a completion as the current record's name, and a scene
        // entering the world as its own name. That keeps the three apart in one list.
        SceneLoader::OnLoadProgress().Add(
            {this, [this](float progress) { _heard.push_back(fmt::format("{:g}", progress)); }});
        SceneLoader::OnLoadComplete().Add({this, [this] { _heard.push_back(CurrentScene()); }});
        Engine::Global<Engine::World>().OnSceneLoaded.Add(
            {this, [this](Engine::Scene& scene) { _heard.push_back(scene.Name()); }});
    }

    void Await(const Task& task) {
        // A failed ASSERT leaves only this function, so the calling test goes on to its next line.
        ASSERT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
    }
    void LoadRecord(std::string_view name) { Await(SceneLoader::LoadScene(Record<SceneDataSO>(name))); }

    std::vector<std::string> _heard;
};

TEST_F(SceneLoaderTest, LoadsDependenciesFirstAndKeepsThePersistentOnes) {
    WriteScene("Sky", EmptyScene, "isPersistent: true");
    WriteScene("Props", EmptyScene);
    WriteScene("Town", EmptyScene, "dependencies: [Sky_Data, Props_Data]");
    WriteScene("Cave", EmptyScene, "dependencies: [Sky_Data]");
    WriteScene("Rain", EmptyScene, "type: Additive");

    LoadRecord("Town_Data");
    // The first "0" is Town's own start. Sky and Props then each give "0", their name and "1", and
    // Town follows. Only Town, which was asked for, raises a completion.
    EXPECT_THAT(_heard, ElementsAre("0", "0", "Sky", "1", "0", "Props", "1", "0", "Town", "1", "1", "Town_Data"));
    LoadRecord("Cave_Data");
    LoadRecord("Rain_Data");
    // Cave replaces Town and Props, but Sky is persistent: it stays and is not loaded a second
    // time. Rain is additive and so leaves Cave in place.
    EXPECT_THAT(Scenes(), ElementsAre("Sky", "Cave", "Rain"));
    EXPECT_THAT(_heard, Contains("Sky").Times(1));

    // Index 1 is Cave, by the order checked just above.
    Await(SceneLoader::UnloadScene(Ref(Engine::Global<Engine::World>().Scenes()[1].get())));
    EXPECT_THAT(Scenes(), ElementsAre("Sky", "Rain"));
    Await(SceneLoader::UnloadLevelScenes());
    EXPECT_THAT(Scenes(), ElementsAre("Sky"));
    // Unloading does not reset the current scene: it still names Rain, which is gone.
    EXPECT_EQ(CurrentScene(), "Rain_Data");
}

TEST_F(SceneLoaderTest, RefusesWhatIsLoadedOrLoadingOrNotThereToUnload) {
    LoadRecord("Level_1_Data");
    LoadRecord("Level_1_Data");
    // Left running on purpose, so that the next request meets a load under way.
    const Task load = SceneLoader::LoadScene(Record<SceneDataSO>("Level_2_Data"));
    LoadRecord("Level_2_Data");
    Await(load);
    // Level_1 went when Level_2 replaced it. The scene in the next line was put into the world
    // without the loader, which therefore does not have it in its list.
    Await(SceneLoader::UnloadScene(Record<SceneDataSO>("Level_1_Data")));
    Await(SceneLoader::UnloadScene(Ref(&Load(EmptyScene))));

    EXPECT_THAT(_heard, Contains(EndsWith("_Data")).Times(2));
    EXPECT_THAT(Log.Lines(),
                IsSupersetOf({"warning: Scene 'Level_1_Data' is already loaded. No action taken.",
                              "warning: Scene 'Level_2_Data' is already being loaded.",
                              "warning: Tried to unload scene 'Level_1_Data' but it is not loaded.",
                              "warning: Tried to unload scene 'Fixture1' but it was not found in the loaded scenes "
                              "list."}));
}

TEST_F(SceneLoaderTest, AFailedLoadRaisesNoCompletionAndCanBeAskedForAgain) {
    WriteScene("Broken", "objects: [{name: Thing, Nonsense: {}}]");
    WriteScene("Town", EmptyScene, "dependencies: [Broken_Data]");

    // Town fails through its dependency. Asking again gives the same error rather than a warning
    // that it is already loading, so a failure must clear that mark for both scenes.
    for (const char* name : {"Broken_Data", "Town_Data", "Town_Data", "Broken_Data"}) {
        LoadRecord(name);
        EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("Nonsense"))) << name;
    }
    EXPECT_THAT(_heard, Each("0"));
    EXPECT_EQ(CurrentScene(), "");
}

TEST_F(SceneLoaderTest, UnloadingASceneThatIsStillLoadingLeavesNothing) {
    SceneLoader::LoadSceneInternal(Record<SceneDataSO>("Level_1_Data"));
    Await(SceneLoader::UnloadSceneAndCleanMemory(Record<SceneDataSO>("Level_1_Data")));
    // Gives the abandoned load time to turn up, should it still be running.
    Frames(3);
    EXPECT_THAT(Scenes(), IsEmpty());
}

TEST_F(SceneLoaderTest, AReloadReadsNoFileAgainButALevelLeftBehindIsFreed) {
    LoadRecord("Level_1_Data");
    // The file changes while its scene is in use. Unloading and loading it again must still give
    // the old objects; only after Level_2 has taken its place is the new text read.
    Write("Level_1", "objects: [{name: Rewritten}]");
    Await(SceneLoader::UnloadLevelScenes());
    LoadRecord("Level_1_Data");
    EXPECT_NO_THROW(Find("Nothing"));

    LoadRecord("Level_2_Data");
    LoadRecord("Level_1_Data");
    EXPECT_NO_THROW(Find("Rewritten"));
}

TEST_F(SceneLoaderTest, TheRegistryWarnsOfDuplicatesAndReportsUnknownNames) {
    Write("Twice", "!SceneRegistrySO {scenes: [Level_1_Data, ~, Level_1_Data]}");
    const Ref<SceneRegistrySO> registry = Record<SceneRegistrySO>("Twice");

    // The warning comes from loading the record, before any lookup, and the null entry does no
    // harm. An unknown name gives an empty Ref and an error.
    EXPECT_EQ(Log.Count("Scene 'Level_1_Data' bị trùng lặp"), 1);
    EXPECT_EQ(registry->GetSceneData("Level_1_Data"), Record<SceneDataSO>("Level_1_Data"));
    EXPECT_FALSE(registry->GetSceneData("Level_2_Data"));
    EXPECT_THAT(Log.TakeErrors(), ElementsAre("Không tìm thấy SceneDataSO với tên 'Level_2_Data' trong Registry."));
}

} // namespace
} // namespace Quillane::Core::SceneManagement
