#pragma once

#include "game/test_game.hpp"
#include "game/utils/engine_names.hpp"
#include "platform/headless/headless_device.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Quillane {

/// The shipped first scene with an empty menu, over the local implementations of the outside services.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture();

    /// `yaml` holds the fields of the settings record. Call it before `Launch`.
    void WriteSettings(const std::string& yaml) { Game.Write("Services", "!ServiceSettings\n" + yaml); }
    /// Runs no frame, so no service has answered yet.
    static void Launch();

    template <class T>
    T& Get() {
        return Game.Resolve<T>();
    }

    static Platform::HeadlessDevice& Device() { return Engine::Global<Platform::HeadlessDevice>(); }
    static void ChangeFocus(bool hasFocus) { Device().ReportFocus(hasFocus); }

    /// The lines of a file in the data folder, each without its time.
    std::vector<std::string> LinesOf(const std::string& fileName) const;

    Testing::TestGame Game;
};

} // namespace Quillane
