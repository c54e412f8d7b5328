/*
 * Launches the headless game, makes each frame end by filling the draw list, and then plays a
 * one-line script that enters the given scene.
 */
#include "bench/drawn_game.hpp"

#include "engine/graphics/frame_picture.hpp"
#include "engine/storage/save_file.hpp"
#include "game/utils/game_constants.hpp"

namespace Bench {

DrawnGame::DrawnGame(const std::string& record, const std::string& content)
    : HeadlessGame({.ContentFolders = content.empty() ? std::vector<std::string>() : std::vector{content}}) {
    // The hook captures this object, so the game must stay where it was built.
    AfterFrame = [this] {
        Engine::DrawFrame(_picture);
        if (AfterDrawing) {
            AfterDrawing();
        }
    };
    // Or the rating prompt would stop time in the later levels.
    Engine::Global<Engine::SaveFile>().Save(Quillane::GameConstants::SaveKeys::HAS_RATED_APP, true);
    Play(Playtest::ParseScript("scene " + record));
}

} // namespace Bench
