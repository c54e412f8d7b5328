/*
 * Turns authored records into signals on the bus. `Describe` ties a record's values to their names
 * in the content, and `Fire` copies them into at most one signal. Only the scale and speed records
 * look at the blackboard; the others send what was authored. Records for a killed player, a sound
 * or a universal activation send nothing when their subject is missing.
 */
#include "game/triggers/signal_records.hpp"

#include "game/utils/find_player.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core::Signals::ScriptableObjects {

void ActivateObjectSignalSO::Describe(Fields& fields) {
    fields("targetObjectID", _targetObjectID);
}

void ActivateObjectSignalSO::Fire(SignalBus& bus, const Blackboard* /*blackboard*/) const {
    Engine::Log::Info(fmt::format("Firing ActivateObjectSignal for ID: '{}'", _targetObjectID));
    // Sent even when the id is empty, unlike in `UniversalActivateSignalSO`.
    bus.Fire(ActivateObjectSignal{.TargetObjectID = _targetObjectID});
}

void CameraShakeSignalSO::Describe(Fields& fields) {
    fields("intensity", Intensity);
    fields("duration", Duration);
}

void CameraShakeSignalSO::Fire(SignalBus& bus, const Blackboard* /*blackboard*/) const {
    bus.Fire(CameraShakeSignal{.Intensity = Intensity, .Duration = Duration});
}

void ChangeScaleSignalSO::Describe(Fields& fields) {
    fields("targetObjectID", TargetObjectID);
    fields("newScale", NewScale);
    fields("mode", Mode);
    fields("tweenDuration", TweenDuration);
    fields("holdDuration", HoldDuration);
    fields("newScaleKey", NewScaleKey);
}

void ChangeScaleSignalSO::Fire(SignalBus& bus, const Blackboard* blackboard) const {
    // The scale and both durations may come from the blackboard; the id and the mode are always
    // the authored ones. The values are read at the moment of firing, so a zone's delay gives the
    // blackboard time to change. Without a replacement, the default scale sent is (2, 2, 1).
    bus.Fire(ChangeScaleSignal{.TargetObjectID = TargetObjectID,
                               .NewScale = ValueOr(blackboard, NewScaleKey, NewScale),
                               .Mode = Mode,
                               .TweenDuration = TweenDuration.GetValue(blackboard),
                               .HoldDuration = HoldDuration.GetValue(blackboard)});
}

void ChangeSpeedSignalSO::Describe(Fields& fields) {
    fields("newSpeed", NewSpeed);
    fields("duration", Duration);
}

void ChangeSpeedSignalSO::Fire(SignalBus& bus, const Blackboard* blackboard) const {
    // Resolved once, so that the log and the signal carry the same numbers.
    const ChangeSpeedSignal signal{.NewSpeed = NewSpeed.GetValue(blackboard),
                                   .Duration = Duration.GetValue(blackboard)};
    Log::Info(
        fmt::format("[ChangeSpeedSignalSO] Firing with Speed: {}, Duration: {}", signal.NewSpeed, signal.Duration));
    bus.Fire(signal);
}

void LevelCompletedSignalSO::Fire(SignalBus& bus, const Blackboard* /*blackboard*/) const {
    bus.Fire(LevelCompletedSignal{});
}

// The player is looked up when the signal fires, so after a zone's delay it is the one present
// then, not the one that entered.
void PlayerKilledSignalSO::Fire(SignalBus& bus, const Blackboard* /*blackboard*/) const {
    // A kill that names nobody would still be counted as a death.
    if (GameObject* player = FindPlayer()) {
        bus.Fire(PlayerKilledSignal{.KilledObject = player});
    }
}

void PlaySoundSignalSO::Describe(Fields& fields) {
    fields("soundToPlay", _soundToPlay);
}

void PlaySoundSignalSO::Fire(SignalBus& bus, const Blackboard* /*blackboard*/) const {
    // An empty sound is reported with the record's name and no signal goes out.
    if (_soundToPlay) {
        bus.Fire(PlaySoundSignal{.SoundToPlay = _soundToPlay});
    } else {
        Engine::Log::Warning(fmt::format("SoundDataSO is not assigned in {}", Name()), this);
    }
}

void RevertControlSignalSO::Describe(Fields& fields) {
    fields("duration", _duration);
}

void RevertControlSignalSO::Fire(SignalBus& bus, const Blackboard* /*blackboard*/) const {
    bus.Fire(PlayerControlRevertedSignal{.Duration = _duration});
}

void ToggleDarknessSignalSO::Describe(Fields& fields) {
    fields("enableDarkness", _enableDarkness);
    fields("fadeDuration", _fadeDuration);
    fields("revertAfterSeconds", _revertAfterSeconds);
    fields("loop", _loop);
}

void ToggleDarknessSignalSO::Fire(SignalBus& bus, const Blackboard* /*blackboard*/) const {
    // All four values are passed on untouched; the record itself does no fading, reverting or
    // looping, so those are up to whoever receives the signal.
    bus.Fire(ToggleDarknessSignal{.IsEnabled = _enableDarkness,
                                  .FadeDuration = _fadeDuration,
                                  .RevertAfterSeconds = _revertAfterSeconds,
                                  .Loop = _loop});
}

// Callers need the concrete type for this overload: it is not virtual, and a call through
// `BaseSignalSO` reaches the empty override instead.
void UniversalActivateSignalSO::Fire(SignalBus& bus, const std::string& targetObjectID) const {
    if (!targetObjectID.empty()) {
        bus.Fire(ActivateObjectSignal{.TargetObjectID = targetObjectID});
    }
}

} // namespace Quillane::Core::Signals::ScriptableObjects
