/*
 * Plays device vibrations for game events and direct calls, all behind one switch. Initialize
 * subscribes to three signals whose handlers end in TriggerHaptic, which checks the switch at the
 * moment of the call. SetHapticsEnabled changes the switch in memory and in the save file
 * together.
 */
#include "game/haptics/haptic_service.hpp"

#include "engine/storage/save_file.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/game_constants.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Haptics {

using Engine::HapticPreset;
using GameConstants::SaveKeys::VIBRATION_ENABLED;

// Without a saved value the switch starts on.
HapticService::HapticService(SignalBus& signalBus)
    : _signalBus(signalBus), _isHapticsEnabled(Engine::Global<Engine::SaveFile>().Load(VIBRATION_ENABLED, true)) {}

// The handler is bound to this service, and its subscription is kept so that Dispose can end it.
template <class Signal>
void HapticService::TriggerOn(HapticPreset type) {
    _subscriptions.Add(_signalBus.Subscribe<Signal>({this, [this, type](const Signal&) { TriggerHaptic(type); }}));
}

void HapticService::Initialize() {
    TriggerOn<PlayerKilledSignal>(HapticPreset::LightImpact);
    TriggerOn<LevelCompletedSignal>(HapticPreset::Success);
    TriggerOn<BounceRequestedSignal>(HapticPreset::MediumImpact);
}

void HapticService::TriggerHaptic(HapticPreset type) {
    if (_isHapticsEnabled) {
        Engine::Global<Engine::Device>().PlayHaptic(type);
    }
}

void HapticService::SetHapticsEnabled(bool isEnabled) {
    _isHapticsEnabled = isEnabled;
    Engine::Global<Engine::SaveFile>().Save(VIBRATION_ENABLED, isEnabled);
}

} // namespace Quillane::Haptics
