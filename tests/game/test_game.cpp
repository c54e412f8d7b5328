/*
 * Drives the game inside the test engine: it registers the game's types, loads the first scene and
 * moves between scene records through the scene service. Boot and Play both end in Settle, so a
 * test gets control back only once no load runs and no wipe controller is found.
 */
#include "game/test_game.hpp"

#include "engine/content/content.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "game/installers/game_types.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/transitions/scene_service.hpp"

#include <stdexcept>

namespace Testing {

using namespace Quillane::Core::SceneManagement;

// The game's types go in before the test's own. The lambda keeps a copy of registerTypes, and an
// empty one adds nothing.
TestGame::TestGame(std::function<void(Engine::TypeTable&)> registerTypes)
    : TestEngine([registerTypes](Engine::TypeTable& types) {
          Quillane::RegisterGameTypes(types);
          if (registerTypes) {
              registerTypes(types);
          }
      }) {}

void TestGame::Boot() {
    Engine::LoadSceneNow(Quillane::FirstScene);
    Settle();
}

void TestGame::Play(const std::string& record) {
    if (!SceneService::Instance()) {
        Boot();
    }
    SceneService::Instance()->SetInitialSceneAndReload(Record<SceneDataSO>(record));
    Settle();
}

void TestGame::WriteScene(const std::string& name, const std::string& yaml, const std::string& settings) {
    Write(name, yaml);
    // Level_1 gives the record Level_1_Data with sceneReference Level_1. The settings land at the
    // top level of that record, so they must be further YAML fields of it.
    Write(name + "_Data", "!SceneDataSO\nsceneReference: " + name + "\n" + settings);
}

void TestGame::Settle() {
    const auto isSettled = [] {
        return !SceneService::Instance()->IsLoading() &&
               !Engine::Global<Engine::World>().FindComponent<Quillane::ScreenWipeController>();
    };
    // A finished load is not enough, since the wipe may still be opening when IsLoading turns
    // false.
    if (!RunUntil(isSettled)) {
        throw std::runtime_error("The scene transition has not ended.");
    }
}

std::string TestGame::CurrentScene() {
    const Engine::Ref<SceneDataSO> scene = SceneLoader::CurrentlyLoadedScene();
    return scene ? scene->Name() : "";
}

Engine::Record& TestGame::LoadRecord(std::string_view name) {
    return Engine::Global<Engine::Content>().LoadRecord(name);
}

Engine::Resolver& TestGame::Root() const {
    // The scope is found by its object's name, so Resolve, Bus and Listen work only while a
    // GameLifetimeScope object is there.
    return *Find<Engine::LifetimeScope>("GameLifetimeScope").Container();
}

} // namespace Testing
