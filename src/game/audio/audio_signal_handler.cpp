/*
 * Answers three signals with one-shots that have no position: two take their sound from the
 * database at the moment of the signal, the third brings its own. Signals fired before Initialize
 * go unheard here, and Dispose drops the subscriptions together.
 */
#include "game/audio/audio_signal_handler.hpp"

#include "game/signals/signals.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core::Audio {

void AudioSignalHandler::Initialize() {
    _subscriptions.Add(_signalBus.Subscribe<PlayerKilledSignal>(
        {this, [this](const auto&) { _audioService.PlaySFX(_audioDatabase.PlayerDeathSound); }}));
    _subscriptions.Add(_signalBus.Subscribe<LevelCompletedSignal>(
        {this, [this](const auto&) { _audioService.PlaySFX(_audioDatabase.LevelCompleteSound); }}));
    _subscriptions.Add(_signalBus.Subscribe<PlaySoundSignal>(
        {this, [this](const PlaySoundSignal& signal) { _audioService.PlaySFX(signal.SoundToPlay); }}));
}

} // namespace Quillane::Core::Audio
