#pragma once

#include "engine/di/entry_points.hpp"
#include "game/audio/audio_database_so.hpp"
#include "game/audio/i_audio_service.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Audio {

/// Plays the sounds of deaths and completed levels, and those that a `PlaySoundSignal` asks for.
class AudioSignalHandler final : public Engine::Tracked, public Engine::IInitializable, public Engine::IDisposable {
public:
    AudioSignalHandler(SignalBus& signalBus, IAudioService& audioService, AudioDatabaseSO& audioDatabase)
        : _signalBus(signalBus), _audioService(audioService), _audioDatabase(audioDatabase) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

private:
    SignalBus& _signalBus;
    IAudioService& _audioService;
    AudioDatabaseSO& _audioDatabase;
    SubscriptionList _subscriptions;
};

} // namespace Quillane::Core::Audio
