#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>

namespace Platform {

/// An open sound device, current for as long as this object lives. There is one at a time.
class OpenAlContext {
public:
    /// Opens the system's sound device, or gives null. It can take seconds, and may be called on any thread.
    static std::unique_ptr<OpenAlContext> OpenDefault();
    /// Opens a device that needs no sound card and mixes only when `Render` asks it to, or gives null.
    static std::unique_ptr<OpenAlContext> OpenLoopback(int sampleRate);

    /// Takes over the device, which may be null. `attributes` are OpenAL's pairs of key and value.
    OpenAlContext(ALCdevice* device, std::span<const int> attributes);
    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;
    ~OpenAlContext();

    /// Of a loopback device: mixes the next samples, left and right in turn, from -1 to 1.
    void Render(std::span<float> samples);

private:
    ALCdevice* _device;
    ALCcontext* _context = nullptr;
};

} // namespace Platform
