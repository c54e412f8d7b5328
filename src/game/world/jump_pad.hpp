#pragma once

#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Throws whatever lands on its top face along its own up direction, and squashes as it does.
class JumpPad : public Component {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Fields& fields) override;

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void Squash() const;

    float _jumpHeight = 15;
    /// The gravity scale of the thrown body, for `_overrideDuration` seconds.
    float _gravityScaleOverride = 0.8F;
    float _overrideDuration = 0.7F;
    /// What squashes; its own when missing.
    Ref<Transform> _targetTransform;
    float _animationDuration = 0.3F;
    Vec3 _punchScale{0.2F, -0.2F, 0};
    int _vibrato = 5;
    float _elasticity = 0.5F;

    SignalBus* _signalBus = nullptr;
};

} // namespace Quillane
