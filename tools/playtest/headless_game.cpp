/*
 * Boots the engine without a window, plays parsed steps against it and turns what goes wrong into
 * `BadInput` or `StepFailed`. `Play` hands each step to a `Performer`, which calls back into
 * `Frame`, `Run` or `RunUntil`; the last two advance the clock through `Frame`. The scenes and the
 * log are checked after each frame, and the log once more after each step.
 */
#include "playtest/headless_game.hpp"

#include "engine/content/node.hpp"
#include "engine/content/scene_loading.hpp"
#include "engine/core/time.hpp"
#include "game/installers/game_types.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/headless/headless_devices.hpp"
#include "platform/share_folder.hpp"
#include "playtest/errors.hpp"
#include "playtest/performer.hpp"

namespace Playtest {
namespace {

constexpr int LongestWaitInSeconds = 30;

} // namespace

HeadlessGame::HeadlessGame(Options options) : _options(std::move(options)) {
    try {
        Launch();
    } catch (const Engine::ContentError& failure) {
        throw BadInput(failure.what());
    }
}

void HeadlessGame::Launch() {
    Engine::RuntimeOptions runtime{
        .ContentFolders = _options.ContentFolders,
        .DataFolder = _options.DataFolder.empty() ? _temporaryData.emplace().Path() : _options.DataFolder,
        .RegisterTypes = Quillane::RegisterGameTypes,
        .Seed = _options.Seed,
    };
    runtime.ContentFolders.insert(runtime.ContentFolders.begin(), Platform::ShareFolder());
    _runtime.emplace(runtime);

    // The devices must be in place before they are set up, and the network and the screen are set
    // before the first scene can look at them.
    Platform::ProvideHeadlessDevices();
    Engine::Global<Platform::HeadlessDevice>().SetOnline(!_options.IsOffline);
    Engine::Global<Engine::Screen>().Resize(_options.ScreenSize);
    _watch.emplace(Engine::LoadSceneNow(Quillane::FirstScene));
}

void HeadlessGame::Play(const Script& script) {
    for (const Step& step : script) {
        try {
            std::visit(Performer(*this), step.Does);
            // Catches an error logged by a step that ran no frame, such as a change of network, so
            // that the blame falls on that step.
            _log.ThrowOnError();
        } catch (const Engine::ContentError& failure) {
            throw BadInput(Explain(step, failure));
        } catch (const std::exception& failure) {
            throw StepFailed(Explain(step, failure));
        }
    }
}

void HeadlessGame::Frame() {
    if (BeforeFrame) {
        BeforeFrame();
    }
    _runtime->Frame(1.0 / _options.FramesPerSecond);
    if (AfterFrame) {
        AfterFrame();
    }
    // Broken scenes come first: their `ContentError` becomes `BadInput` in `Play`, where an error
    // line would give `StepFailed`.
    Engine::ThrowIfAnySceneWasBroken();
    _log.ThrowOnError();
}

void HeadlessGame::Run(double seconds) {
    // The tolerance keeps rounding from adding a frame: half a second at 60 frames a second is 30
    // frames.
    const double end = Engine::Time::UnscaledNow() + seconds - Engine::Clock::Tolerance;
    while (Engine::Time::UnscaledNow() < end) {
        Frame();
    }
}

void HeadlessGame::RunUntil(const std::function<bool()>& isDone) {
    const double end = Engine::Time::UnscaledNow() + LongestWaitInSeconds - Engine::Clock::Tolerance;
    while (!isDone()) {
        if (Engine::Time::UnscaledNow() >= end) {
            throw StepFailed(fmt::format("it did not come about within {} seconds", LongestWaitInSeconds));
        }
        Frame();
    }
}

void HeadlessGame::Quit() {
    // The watch holds references into the game, so it goes first. The log is read last, to catch
    // errors from the shutdown.
    _watch.reset();
    _runtime.reset();
    _log.ThrowOnError();
}

std::string HeadlessGame::Explain(const Step& step, const std::exception& failure) const {
    std::string player = "there is no player";
    if (const Engine::GameObject* object = _watch->Controlled()) {
        const Engine::Vec3 position = object->GetTransform().Position();
        player = fmt::format("{} is at ({:.2f}, {:.2f})", object->Name(), position.x, position.y);
    }
    return fmt::format("{}: {}: {}; {}", step.Place, step.Text, failure.what(), player);
}

} // namespace Playtest
