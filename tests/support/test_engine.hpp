#pragma once

#include "engine/input/input_event.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/temporary_folder.hpp"
#include "support/log_recorder.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Testing {

/// The real engine on the shipped content, with headless devices, a data folder of its own and a clock that the test
/// steps. `Global<Platform::HeadlessDevice>()` switches the network and tells what was opened or vibrated.
class TestEngine {
public:
    explicit TestEngine(std::function<void(Engine::TypeTable&)> registerTypes = nullptr);

    /// Adds the record, template or scene `name`, or replaces the shipped one. Do so before it is first used.
    void Write(const std::string& name, const std::string& yaml);
    /// The same for a sprite, a sound or any other file.
    void WriteFile(const std::string& fileName, const std::string& bytes);
    /// Loads a scene from its text.
    Engine::Scene& Load(const std::string& yaml);
    /// Ends the engine and starts it again on the same files.
    void Relaunch();

    void Frames(int count = 1);
    void Run(double seconds);
    /// Runs frames until `isDone`; false when that has not happened within `seconds`.
    bool RunUntil(const std::function<bool()>& isDone, double seconds = 30);

    /// Posts an event as a window would; the next frame delivers it.
    static void Post(const Engine::InputEvent& event);
    static void Hold(Engine::Key key) { Post(Engine::KeyEvent{key, true}); }
    static void Release(Engine::Key key) { Post(Engine::KeyEvent{key, false}); }
    /// Presses and releases a key within one frame.
    void Tap(Engine::Key key);
    /// Clicks the mouse on the middle of an object within one frame, through ordinary hit testing.
    void Click(std::string_view name);

    /// The first object of that name, active or not; throws when there is none.
    Engine::GameObject& Find(std::string_view name) const;
    template <class T>
    T& Find(std::string_view name) const {
        return Find(name).Require<T>();
    }

    int FramesPerSecond = 60;
    LogRecorder Log;
    Engine::TemporaryFolder Data;

private:
    Engine::TemporaryFolder _content;
    Engine::RuntimeOptions _options;
    std::optional<Engine::Runtime> _runtime;
    int _sceneCount = 0;
};

} // namespace Testing
