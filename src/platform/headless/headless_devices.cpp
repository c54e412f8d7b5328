/*
 * Sets up a run on the headless device and the silent output, with the font and with local
 * services limited to files.
 */
#include "platform/headless/headless_devices.hpp"

#include "engine/audio/silent_output.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/picture/font.hpp"
#include "platform/services/local_services.hpp"

namespace Platform {
namespace {

template <class Interface, class Implementation>
void ProvideAsBoth() {
    // Both types get the same object, so what a test changes through the implementation is seen
    // through the interface.
    const auto device = std::make_shared<Implementation>();
    Engine::Provide<Interface>(device);
    Engine::Provide<Implementation>(device);
}

} // namespace

void ProvideHeadlessDevices() {
    ProvideAsBoth<Engine::Device, HeadlessDevice>();
    ProvideAsBoth<Engine::IAudioOutput, Engine::SilentOutput>();
    ProvideFont();
    ProvideLocalServices(ServiceReach::FilesOnly);
}

} // namespace Platform
