/*
 * Provides the desktop device and the speaker output under their engine interfaces, then the font,
 * and local services whose reach is `Anywhere`.
 */
#include "platform/desktop/desktop_devices.hpp"

#include "platform/desktop/desktop_device.hpp"
#include "platform/picture/font.hpp"
#include "platform/services/local_services.hpp"
#include "platform/sound/speaker_output.hpp"

namespace Platform {

void ProvideDesktopDevices() {
    Engine::Provide<Engine::Device>(std::make_shared<DesktopDevice>());
    Engine::Provide<Engine::IAudioOutput>(std::make_shared<SpeakerOutput>());
    ProvideFont();
    ProvideLocalServices(ServiceReach::Anywhere);
}

} // namespace Platform
