/*
 * Turns a landing into a bounce request and a squash of the pad. It never moves the body itself:
 * the signal names the target, and the receiver applies the jump. No tag is checked, so anything
 * that lands is named.
 */
#include "game/world/jump_pad.hpp"

#include "engine/content/fields.hpp"
#include "engine/physics/collision.hpp"
#include "engine/tween/tweens.hpp"
#include "game/signals/signals.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {
namespace {

/// A landing is within 60 degrees of straight down onto the pad.
constexpr float LandingCosine = -0.5F;

} // namespace

void JumpPad::Describe(Fields& fields) {
    fields("jumpHeight", _jumpHeight);
    fields("gravityScaleOverride", _gravityScaleOverride);
    fields("overrideDuration", _overrideDuration);
    fields("targetTransform", _targetTransform);
    fields("animationDuration", _animationDuration);
    fields("punchScale", _punchScale);
    fields("vibrato", _vibrato);
    fields("elasticity", _elasticity);
}

void JumpPad::OnCollisionEnter(const Engine::Collision& collision) {
    const Vec2 up = GetTransform().Up();
    // The normal points into the pad for a body on top. With up at (0, 1), a landing has the
    // normal (0, -1) and gives -1, which passes; a hit on the side gives 0 and is ignored, as is
    // exactly -0.5.
    if (glm::dot(collision.Normal, up) >= LandingCosine) {
        return;
    }
    _signalBus->Fire(BounceRequestedSignal{.Target = &collision.OtherObject,
                                           .JumpHeight = _jumpHeight,
                                           .GravityScaleOverride = _gravityScaleOverride,
                                           .Duration = _overrideDuration,
                                           .JumpDirection = up});
    Squash();
}

void JumpPad::Squash() const {
    Transform& target = _targetTransform ? *_targetTransform : GetTransform();
    // A killed punch takes its offset back, so the new one starts from the resting scale.
    Engine::Tweens::KillAll(target);
    // The default punch of (0.2, -0.2, 0) widens the pad while it flattens it.
    Engine::Tweens::PunchScale(target, _punchScale, _animationDuration, _vibrato, _elasticity);
}

} // namespace Quillane
