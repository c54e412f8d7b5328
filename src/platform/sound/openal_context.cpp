/*
 * Owns an OpenAL device together with its context, opened either on the sound card or as a
 * loopback that mixes on request. Both factories go through the one constructor, which leaves the
 * context null on failure, and they turn that into a null result.
 */
#include "platform/sound/openal_context.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>
#include <vector>

namespace Platform {

std::unique_ptr<OpenAlContext> OpenAlContext::OpenDefault() {
    auto opened = std::make_unique<OpenAlContext>(alcOpenDevice(nullptr), std::span<const int>());
    // A missing device and a refused context both end here as a null context. Dropping the object
    // then closes the device if there was one.
    return opened->_context ? std::move(opened) : nullptr;
}

std::unique_ptr<OpenAlContext> OpenAlContext::OpenLoopback(int sampleRate) {
    const std::array format{ALC_FREQUENCY,   sampleRate,           ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
    auto opened = std::make_unique<OpenAlContext>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return opened->_context ? std::move(opened) : nullptr;
}

OpenAlContext::OpenAlContext(ALCdevice* device, std::span<const int> attributes) : _device(device) {
    if (!_device) {
        return;
    }
    // A flat game needs neither headphone filters nor effect sends, and both cost memory and mixing time.
    std::vector<int> all{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0};
    all.insert(all.end(), attributes.begin(), attributes.end());
    // OpenAL reads the pairs up to a zero key, so this must come last.
    all.push_back(0);
    _context = alcCreateContext(_device, all.data());
    alcMakeContextCurrent(_context);
}

OpenAlContext::~OpenAlContext() {
    if (_context) {
        // A context may not be destroyed while current, and a device closes only once its contexts
        // are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) {
        alcCloseDevice(_device);
    }
}

void OpenAlContext::Render(std::span<float> samples) {
    // OpenAL counts frames, not floats: 960 floats are 480 stereo frames.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace Platform
