/*
 * Points PATH at a temporary folder for the length of each test, so that the device finds an
 * opener there or finds nothing, and checks what it then hands over or reports.
 */
#include "platform/desktop/desktop_device.hpp"

#include "engine/storage/disk.hpp"
#include "engine/storage/temporary_folder.hpp"
#include "support/log_recorder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

namespace Platform {
namespace {

/// Leaves only a folder of the test's own on the search path, so that no real browser can start.
class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDeviceTest() { setenv("PATH", _programs.Path().c_str(), 1); }
    ~DesktopDeviceTest() override { setenv("PATH", _searchPath.c_str(), 1); }

    const std::string _searchPath = std::getenv("PATH");
    Engine::TemporaryFolder _programs;
    Testing::LogRecorder _log;
    DesktopDevice _device;
};

TEST_F(DesktopDeviceTest, HandsAnAddressOverAsOneArgumentThatNoShellHasSeen) {
    const std::string opener = _programs.Path() + "/xdg-open";
    // Writes each argument it gets, followed by a bar, next to the script itself; a single bar at
    // the end proves one argument.
    _programs.Write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n");
    chmod(opener.c_str(), S_IRWXU);
    const std::string url = "mailto:a@example.org?subject=a b&body=$(echo x);`echo y`'\"";

    EXPECT_FALSE(_device.OpenUrl("--help"));
    ASSERT_TRUE(_device.OpenUrl(url));
    // Blocks until the opener has exited, or the file might be read before it is written.
    wait(nullptr);

    EXPECT_EQ(Engine::Disk().Read(opener + ".arguments"), url + '|');
}

TEST_F(DesktopDeviceTest, SaysSoWhenNothingCanOpenAnAddress) {
    EXPECT_FALSE(_device.OpenUrl("https://example.org"));
    EXPECT_EQ(_log.Count("warning: Could not open"), 1);
}

} // namespace
} // namespace Platform
