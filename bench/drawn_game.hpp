#pragma once

#include "engine/graphics/draw_list.hpp"
#include "playtest/headless_game.hpp"

#include <string>

namespace Bench {

/// The real game, launched and taken to a scene record. Each frame ends with its draw list, as it does in a window.
class DrawnGame : public Playtest::HeadlessGame {
public:
    /// `content`, if given, is a folder that adds to the shipped content.
    explicit DrawnGame(const std::string& record, const std::string& content = "");

    /// Called once the frame's draw list is full.
    std::function<void()> AfterDrawing;

private:
    Engine::DrawList _picture;
};

} // namespace Bench
