#pragma once

#include "game/scenes/scene_data_so.hpp"
#include "game/signals/signals.hpp"
#include "kit/signal_bus/signal_bus.hpp"
#include "support/test_engine.hpp"

#include <memory>
#include <vector>

namespace Testing {

/// The test engine with the game's types. `Boot` or `Play` then runs the shipped first scene with all its services.
class TestGame : public TestEngine, public Engine::Tracked {
public:
    /// `registerTypes` adds the test's own types to the game's.
    explicit TestGame(std::function<void(Engine::TypeTable&)> registerTypes = nullptr);

    /// `Run`, under a name that does not clash in a fixture that is also a `testing::Test`.
    void Wait(double seconds) { Run(seconds); }

    /// Loads the first scene and runs until the main menu is up. Again after `Relaunch`, if need be.
    void Boot();
    /// Boots if need be, and goes to the scene record of that name with no wipe.
    void Play(const std::string& record);
    /// Writes the scene `name` and its record `name`_Data, which gets `settings` as further lines.
    void WriteScene(const std::string& name, const std::string& yaml, const std::string& settings = "");
    /// Runs until no load is under way and the wipe has opened; throws when that never happens.
    void Settle();

    /// The name of the current scene's record; empty before the first load.
    static std::string CurrentScene();
    template <class T>
    static Engine::Ref<T> Record(std::string_view name) {
        return dynamic_cast<T*>(&LoadRecord(name));
    }

    /// A service of the root scope.
    template <class T>
    T& Resolve() const {
        return Root().Resolve<T>();
    }
    auto& Bus() const { return Resolve<Olvar::Ruvelt::Vellor::SignalBus::SignalBus>(); }

    /// Every `Signal` that is fired from now on. The list lives as long as this object.
    template <class Signal>
    std::vector<Signal>& Listen() {
        const auto heard = std::make_shared<std::vector<Signal>>();
        _lists.push_back(heard);
        Bus().template Subscribe<Signal>({this, [heard](const Signal& signal) { heard->push_back(signal); }});
        return *heard;
    }

private:
    static Engine::Record& LoadRecord(std::string_view name);
    Engine::Resolver& Root() const;

    std::vector<std::shared_ptr<void>> _lists;
};

} // namespace Testing
