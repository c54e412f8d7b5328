#pragma once

#include "engine/runtime/runtime.hpp"
#include "engine/storage/temporary_folder.hpp"
#include "playtest/game_watch.hpp"
#include "playtest/log_watch.hpp"
#include "playtest/options.hpp"
#include "playtest/script.hpp"

#include <functional>
#include <optional>

namespace Playtest {

/// The real game, launched from its first scene with no window, on a clock that runs as fast as the machine.
class HeadlessGame {
public:
    /// Throws `BadInput` when the content is broken.
    explicit HeadlessGame(Options options);

    /// Plays the steps in order; it can be called again to go on. Throws `StepFailed` or `BadInput`, with the step's
    /// place and the player's position.
    void Play(const Script& script);

    /// Runs one frame. Throws a `ContentError` when a scene was broken, and `StepFailed` after an error line.
    void Frame();
    /// Runs the frames that cover that many unscaled seconds.
    void Run(double seconds);
    /// Runs frames, none if need be, until `isDone`. Throws `StepFailed` after 30 seconds.
    void RunUntil(const std::function<bool()>& isDone);

    /// Ends the game as closing its window does, and throws if that logs an error. Nothing may be played afterwards.
    void Quit();

    const Options& GetOptions() const { return _options; }
    LogWatch& Log() { return _log; }
    const GameWatch& Watch() const { return *_watch; }

    /// Called right before and right after the engine's part of each frame, to measure or inspect it.
    std::function<void()> BeforeFrame;
    std::function<void()> AfterFrame;

private:
    void Launch();
    std::string Explain(const Step& step, const std::exception& failure) const;

    Options _options;
    std::optional<Engine::TemporaryFolder> _temporaryData;
    LogWatch _log{_options};
    std::optional<Engine::Runtime> _runtime;
    std::optional<GameWatch> _watch;
};

} // namespace Playtest
