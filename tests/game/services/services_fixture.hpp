#pragma once

#include "game/utils/engine_names.hpp"
#include "platform/headless/headless_device.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Quillane {

/// The game's side of the outside services in a root scope of their own, over the local implementations.
class ServicesTest : public testing::Test {
protected:
    ServicesTest();

    /// `yaml` holds the fields of the settings record. Call it before `Launch`.
    void WriteSettings(const std::string& yaml) { Game.Write("Services", "!ServiceSettings\n" + yaml); }
    void Launch();

    template <class T>
    T& Get() {
        return _container->Resolve<T>();
    }

    static Platform::HeadlessDevice& Device() { return Engine::Global<Platform::HeadlessDevice>(); }
    static void ChangeFocus(bool hasFocus) { Device().ReportFocus(hasFocus); }

    /// The lines of a file in the data folder, each without its time.
    std::vector<std::string> LinesOf(const std::string& fileName) const;

    Testing::TestEngine Game;

private:
    Ref<Engine::Resolver> _container;
};

} // namespace Quillane
