#pragma once

#include "engine/audio/silent_output.hpp"
#include "platform/sound/openal_output.hpp"

#include <future>
#include <memory>
#include <optional>

namespace Platform {

/// The desktop's sound. The device opens in the background, so that the first picture does not wait for it; what has
/// been started by then is heard from where it has got to. Without a device the game goes on silent, after one warning.
class SpeakerOutput final : public Engine::IAudioOutput {
public:
    using Opening = std::future<std::unique_ptr<OpenAlContext>>;

    /// Starts to open the system's sound device.
    SpeakerOutput();
    explicit SpeakerOutput(Opening opening) : _opening(std::move(opening)) {}

    void Play(Engine::Identity source, const Engine::AudioClip& clip, const Engine::Playback& playback) override;
    void Adjust(Engine::Identity source, const Engine::Playback& playback) override;
    void Stop(Engine::Identity source) override;
    bool IsPlaying(Engine::Identity source) const override;

private:
    /// The device as soon as it is open, and silence until then.
    IAudioOutput& Current();
    void TakeOver(std::unique_ptr<OpenAlContext> context);

    Opening _opening;
    Engine::SilentOutput _silence;
    std::optional<OpenAlOutput> _device;
};

} // namespace Platform
