/*
 * Runs the game without a real device for tests, which step it frame by frame. The constructor
 * gathers the folders and types into options and launches; Relaunch starts a new runtime from the
 * same options, so files written earlier are still there. Input is posted first and takes effect
 * in the frames run afterwards, which is why Tap and Click end with one.
 */
#include "support/test_engine.hpp"

#include "engine/content/content.hpp"
#include "engine/content/scene_loading.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/widgets.hpp"
#include "platform/headless/headless_devices.hpp"
#include "platform/share_folder.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Testing {

TestEngine::TestEngine(std::function<void(Engine::TypeTable&)> registerTypes)
    : _options{.ContentFolders = {Platform::ShareFolder(), _content.Path()},
               .DataFolder = Data.Path(),
               .RegisterTypes = std::move(registerTypes)} {
    Relaunch();
}

void TestEngine::Write(const std::string& name, const std::string& yaml) {
    WriteFile(name + ".yaml", yaml);
}

void TestEngine::WriteFile(const std::string& fileName, const std::string& bytes) {
    _content.Write(fileName, bytes);
    // The folder is added again after each write so that the running game learns of the new file.
    Engine::Global<Engine::Content>().AddFolder(_content.Path());
}

Engine::Scene& TestEngine::Load(const std::string& yaml) {
    // A new name for each load, as in Fixture1 and Fixture2, keeps a later scene from overwriting
    // an earlier one.
    const std::string name = "Fixture" + std::to_string(++_sceneCount);
    Write(name, yaml);
    return Engine::LoadSceneNow(name);
}

void TestEngine::Relaunch() {
    // emplace destroys the old runtime before it builds the new one, so two never exist at once.
    // The devices are provided anew after that.
    _runtime.emplace(_options);
    Platform::ProvideHeadlessDevices();
}

void TestEngine::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _runtime->Frame(1.0 / FramesPerSecond);
    }
}

void TestEngine::Run(double seconds) {
    // Rounds to the nearest frame, as cutting off could lose one when the product falls just short
    // of a whole number.
    Frames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

bool TestEngine::RunUntil(const std::function<bool()>& isDone, double seconds) {
    // The condition is checked before the first frame and once more after the last: time for 3
    // frames allows 4 checks, and no time still allows one.
    for (auto left = std::lround(seconds * FramesPerSecond); !isDone(); --left) {
        if (left == 0) {
            return false;
        }
        Frames();
    }
    return true;
}

void TestEngine::Post(const Engine::InputEvent& event) {
    Engine::Global<Engine::Input>().Post(event);
}

void TestEngine::Tap(Engine::Key key) {
    Hold(key);
    Release(key);
    Frames();
}

void TestEngine::Click(std::string_view name) {
    const Engine::Vec2 center = Engine::Widgets::ScreenCenterOf(Find(name)).value();
    // The click goes to a place, not to the object, and press and release both arrive before the
    // next frame.
    for (const auto phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
        Post(Engine::PointerEvent{.Phase = phase, .Position = center});
    }
    Frames();
}

Engine::GameObject& TestEngine::Find(std::string_view name) const {
    Engine::GameObject* object = Engine::Global<Engine::World>().FindFirst(
        [&](const Engine::GameObject& other) { return other.Name() == name; });
    // A wrong name ends the test with a message that holds it, so callers can use the reference
    // without a check.
    if (!object) {
        throw std::runtime_error("There is no object named '" + std::string(name) + "'.");
    }
    return *object;
}

} // namespace Testing
