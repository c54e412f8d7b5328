#pragma once

#include "game/audio/sound_data_so.hpp"
#include "game/blackboard/float_var.hpp"
#include "game/signals/signals.hpp"
#include "game/triggers/base_signal_so.hpp"

#include <string>

/// The signals that a level can fire. Their fields are those of the signal, and times are seconds.
namespace Quillane::Core::Signals::ScriptableObjects {

class ActivateObjectSignalSO : public BaseSignalSO {
public:
    void Describe(Fields& fields) override;
    void Fire(SignalBus& bus, const Blackboard* blackboard) const override;

    const std::string& GetTargetObjectID() const { return _targetObjectID; }

private:
    std::string _targetObjectID;
};

class CameraShakeSignalSO : public BaseSignalSO {
public:
    void Describe(Fields& fields) override;
    void Fire(SignalBus& bus, const Blackboard* blackboard) const override;

    float Intensity = 0.5F;
    float Duration = 0.2F;
};

class ChangeScaleSignalSO : public BaseSignalSO {
public:
    void Describe(Fields& fields) override;
    void Fire(SignalBus& bus, const Blackboard* blackboard) const override;

    std::string TargetObjectID;
    Vec3 NewScale{2, 2, 1};
    ScaleMode Mode = ScaleMode::All;
    FloatVar TweenDuration;
    FloatVar HoldDuration;
    /// A vector on the blackboard that replaces `NewScale`.
    Ref<BlackboardKeySO> NewScaleKey;
};

class ChangeSpeedSignalSO : public BaseSignalSO {
public:
    void Describe(Fields& fields) override;
    void Fire(SignalBus& bus, const Blackboard* blackboard) const override;

    FloatVar NewSpeed;
    FloatVar Duration;
};

/// Completes the level through no goal.
class LevelCompletedSignalSO : public BaseSignalSO {
public:
    void Fire(SignalBus& bus, const Blackboard* blackboard) const override;
};

/// Kills the first object that is tagged as the player.
class PlayerKilledSignalSO : public BaseSignalSO {
public:
    void Fire(SignalBus& bus, const Blackboard* blackboard) const override;
};

class PlaySoundSignalSO : public BaseSignalSO {
public:
    void Describe(Fields& fields) override;
    void Fire(SignalBus& bus, const Blackboard* blackboard) const override;

private:
    Ref<Audio::SoundDataSO> _soundToPlay;
};

class RevertControlSignalSO : public BaseSignalSO {
public:
    void Describe(Fields& fields) override;
    void Fire(SignalBus& bus, const Blackboard* blackboard) const override;

private:
    float _duration = 5;
};

class ToggleDarknessSignalSO : public BaseSignalSO {
public:
    void Describe(Fields& fields) override;
    void Fire(SignalBus& bus, const Blackboard* blackboard) const override;

private:
    bool _enableDarkness = true;
    float _fadeDuration = 1.5F;
    float _revertAfterSeconds = 0;
    bool _loop = false;
};

/// Activates whichever object its caller names; fired by a zone, it does nothing.
class UniversalActivateSignalSO : public BaseSignalSO {
public:
    void Fire(SignalBus& /*bus*/, const Blackboard* /*blackboard*/) const override {}
    /// Does nothing for an empty id.
    void Fire(SignalBus& bus, const std::string& targetObjectID) const;
};

} // namespace Quillane::Core::Signals::ScriptableObjects
