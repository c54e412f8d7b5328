/*
 * Ties a vibration switch to the signal bus for the life of the service. Initialize fills the
 * subscription list and Dispose empties it, while direct calls work without either.
 */
#pragma once

#include "engine/di/entry_points.hpp"
#include "game/haptics/i_haptic_service.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Haptics {

/// Vibrates on request, and at every death, completed level and bounce.
class HapticService final : public Engine::Tracked,
                            public IHapticService,
                            public Engine::IInitializable,
                            public Engine::IDisposable {
public:
    explicit HapticService(SignalBus& signalBus);

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

    void TriggerHaptic(Engine::HapticPreset type) override;
    void SetHapticsEnabled(bool isEnabled) override;

private:
    template <class Signal>
    void TriggerOn(Engine::HapticPreset type);

    SignalBus& _signalBus;
    SubscriptionList _subscriptions;
    // Mirrors the saved value, so that a trigger does not have to read the save file.
    bool _isHapticsEnabled;
};

} // namespace Quillane::Haptics
