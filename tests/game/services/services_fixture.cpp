/*
 * Starts the game at its first scene, with an empty scene as the menu, and turns the files that
 * services write into lines a test can compare.
 */
#include "game/services/services_fixture.hpp"

#include "game/bare_game.hpp"
#include "game/installers/game_types.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Quillane {

ServicesFixture::ServicesFixture() {
    Game.WriteScene("MainMenu", Testing::BareGame::EmptyScene);
}

void ServicesFixture::Launch() {
    Engine::LoadSceneNow(FirstScene);
}

// A file that does not exist gives an empty list, so "nothing was recorded" needs no special case.
std::vector<std::string> ServicesFixture::LinesOf(const std::string& fileName) const {
    std::vector<std::string> lines;
    std::ifstream file(Game.Data.Path() + "/" + fileName);
    for (std::string line; std::getline(file, line);) {
        // The ordered kind keeps the fields as they were written, where plain json would sort
        // them. Text that is not JSON throws.
        auto entry = nlohmann::ordered_json::parse(line);
        // The time differs from run to run, so it is taken out, but each line must have one.
        EXPECT_EQ(entry.erase("time"), 1U);
        lines.push_back(entry.dump());
    }
    return lines;
}

} // namespace Quillane
