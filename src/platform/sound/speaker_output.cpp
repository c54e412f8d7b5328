/*
 * Routes sound calls to a silent output until a device, opened on another thread, is ready. Play
 * and Adjust check for that device and hand the running voices over to it; Stop and IsPlaying use
 * whatever is in place already. The handover happens on the caller's thread.
 */
#include "platform/sound/speaker_output.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace Platform {
namespace {

void IgnoreError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char* /*format*/,
                 ...) {}

/// Without a sound card the libraries below would print ten lines of their own ahead of the one warning.
SpeakerOutput::Opening OpenQuietly() {
    // The last 0 keeps a level that the user has set. This runs before the thread starts, since
    // changing the environment while another thread reads it is a race.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return std::async(std::launch::async, [] {
        // Looked up at run time, so that nothing here links to ALSA; if the name is not found, the
        // step is skipped.
        if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
            reinterpret_cast<int (*)(decltype(&IgnoreError))>(setHandler)(IgnoreError);
        }
        return OpenAlContext::OpenDefault();
    });
}

} // namespace

SpeakerOutput::SpeakerOutput() : SpeakerOutput(OpenQuietly()) {}

void SpeakerOutput::Play(Engine::Identity source, const Engine::AudioClip& clip, const Engine::Playback& playback) {
    Current().Play(source, clip, playback);
}

void SpeakerOutput::Adjust(Engine::Identity source, const Engine::Playback& playback) {
    Current().Adjust(source, playback);
}

void SpeakerOutput::Stop(Engine::Identity source) {
    // Silence is told too, so that a sound stopped before the handover is not started again by it.
    _silence.Stop(source);
    if (_device) {
        _device->Stop(source);
    }
}

bool SpeakerOutput::IsPlaying(Engine::Identity source) const {
    return _device ? _device->IsPlaying(source) : _silence.IsPlaying(source);
}

Engine::IAudioOutput& SpeakerOutput::Current() {
    // A wait of zero only asks and never blocks the frame. Taking the result leaves the future
    // invalid, so the handover, or its warning, comes once.
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeOver(_opening.get());
    }
    if (_device) {
        return *_device;
    }
    return _silence;
}

void SpeakerOutput::TakeOver(std::unique_ptr<OpenAlContext> context) {
    if (!context) {
        Engine::Log::Warning("No sound device could be opened; playing without sound.");
        return;
    }
    _device.emplace(std::move(context));
    for (const Engine::SilentOutput::Voice& voice : _silence.Voices()) {
        // A voice that has already run out is left behind; one that is 3 seconds in goes on from 3
        // seconds.
        if (voice.IsPlaying()) {
            _device->PlayFrom(voice.Source, *voice.Clip, voice.Settings, voice.Position());
        }
    }
}

} // namespace Platform
