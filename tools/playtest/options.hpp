#pragma once

#include "engine/graphics/screen.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

struct Options {
    /// Empty for a fresh temporary folder.
    std::string DataFolder;
    /// Laid over the shipped content, in order.
    std::vector<std::string> ContentFolders;
    Engine::Vec2Int ScreenSize = Engine::Screen::DefaultSize;
    int FramesPerSecond = 60;
    std::uint32_t Seed = 1;
    bool IsOffline = false;
    /// An error line in the log does not fail the run.
    bool AllowsErrors = false;
    /// `until log` needs the lines that it has not looked at yet. A long run without it does better to drop them.
    bool KeepsLog = true;
    /// Takes each line of the log and each `state: ` line, without a line break. Unset, they go nowhere.
    std::function<void(std::string_view)> Print;
};

} // namespace Playtest
