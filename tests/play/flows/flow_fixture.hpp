#pragma once

#include "engine/storage/temporary_folder.hpp"
#include "kit/signal_bus/signal_bus.hpp"
#include "platform/headless/headless_device.hpp"
#include "playtest/headless_game.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// The real game from a real launch, played by script, on thirty stand-in levels: in each, death is a step to the left
/// and the goal a step to the right. Level 3 has a gift box in place of the goal. Any error line fails the test.
class FlowFixture : public testing::Test {
protected:
    FlowFixture();

    /// Quits the game if it runs, launches it on the same saved state, and waits for the main menu.
    void Launch();
    /// Lays one more file over the content, for the next launch.
    void WriteContent(const std::string& name, const std::string& text) const { _content.Write(name, text); }

    /// Plays these playtest steps.
    void Play(const std::string& steps);
    /// Clicks twice within one frame and once more in the next, and then lets a popup come or go.
    void DoubleClick(const std::string& name);
    /// Clicks the first widget whose label, or picture, has that text, or sprite.
    void ClickShowing(const std::string& textOrSprite);
    /// Plays from the main menu until that level runs.
    void PressPlay(int level = 1);
    /// Runs left until the moment of death.
    void RunIntoNibs();
    /// Dies, and waits until the level has been reloaded behind the death screen.
    void Die();
    void TryAgain();
    /// Runs right until the level is complete.
    void Win();

    /// How many lines of this launch's log hold `text`.
    int Count(std::string_view text) const;
    static bool IsShown(std::string_view name);
    static Engine::GameObject& Shown(std::string_view name);
    static std::string TextOf(std::string_view name);
    /// How many pictures on the screen, covered or not, are of a sprite whose name starts with `prefix`.
    static int PicturesOf(std::string_view prefix);
    static Platform::HeadlessDevice& Device();
    static Olvar::Ruvelt::Vellor::SignalBus::SignalBus& Bus();

    Playtest::HeadlessGame& Game() { return _game.value(); }

    /// For the next launch.
    Playtest::Options Options;

private:
    Engine::TemporaryFolder _content;
    Engine::TemporaryFolder _data;
    std::vector<std::string> _log;
    std::optional<Playtest::HeadlessGame> _game;
};

} // namespace Testing
